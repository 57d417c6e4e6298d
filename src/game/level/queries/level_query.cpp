#include "game/level/queries/level_query.h"

#include <tuple>
#include <typeinfo>
#include <unordered_map>

#include "framework/utils/logging.h"
#include "game/core/utils/hierarchy_log.h"
#include "game/level/areas/drop/level_drop_area_linker.h"
#include "game/level/areas/level_blocked_area.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/areas/level_out_area.h"
#include "game/level/areas/level_undroppable_area.h"
#include "game/level/areas/special/level_kill_area.h"
#include "game/level/characters/level_character.h"
#include "game/level/items/level_item.h"
#include "game/level/queries/level_consumers.h"
#include "game/level/queries/level_drop_area_query.h"
#include "game/level/queries/level_undroppable_area_query.h"

namespace game::LevelQuery {

namespace {

/// Decides between consumers of one rank.
enum class Precedence { First, Usual, Last };

/// What the query asks of a consumer's class. A class never changes, so each is told apart once, for all its consumers.
struct Kind {
  enum class Place { None, DropArea, Linker, Out, Blocked };

  Precedence precedence = Precedence::Usual;
  /// The body of an item: an undroppable area.
  bool isBody = false;
  bool isCharacter = false;
  /// What placing an item on it means, when it is no body.
  Place place = Place::None;
};

Kind Classify(ILevelConsumer& consumer) {
  using enum Kind::Place;
  Kind kind;
  kind.isBody = dynamic_cast<LevelUndroppableArea*>(&consumer) != nullptr;
  kind.isCharacter = dynamic_cast<LevelCharacter*>(&consumer) != nullptr;
  if (kind.isBody) {
    kind.precedence = Precedence::Last;
  } else if (dynamic_cast<LevelKillArea*>(&consumer)) {
    kind.precedence = Precedence::First;
  }
  if (dynamic_cast<LevelDropArea*>(&consumer)) {
    kind.place = DropArea;
  } else if (dynamic_cast<LevelDropAreaLinker*>(&consumer)) {
    kind.place = Linker;
  } else if (dynamic_cast<LevelOutArea*>(&consumer)) {
    kind.place = Out;
  } else if (dynamic_cast<LevelBlockedArea*>(&consumer)) {
    kind.place = Blocked;
  }
  return kind;
}

/// Nearly all of a level's consumers are the bodies of its items, and a cast per consumer per drop costs more than
/// the rest of the query.
const Kind& KindOf(ILevelConsumer& consumer) {
  static std::unordered_map<const std::type_info*, Kind> kinds;
  const std::type_info* type = &typeid(consumer);
  const auto found = kinds.find(type);
  return found != kinds.end() ? found->second : kinds.emplace(type, Classify(consumer)).first->second;
}

/// One that a callback has taken out of the level lives on until the frame ends.
bool IsInPlay(const Ref<ILevelConsumer>& consumer) {
  return consumer && consumer->GetTransform().IsActiveInHierarchy();
}

/// A consumer's place in the drop query's order, and what it is, which has no say in the order.
struct DropKey {
  LevelConsumers::Rank rank;
  Precedence precedence = Precedence::Usual;
  float distance = 0;
  const Kind* kind = nullptr;

  bool operator<(const DropKey& other) const {
    return std::tie(rank, precedence, distance) < std::tie(other.rank, other.precedence, other.distance);
  }
};

using Candidates = std::vector<std::pair<DropKey, Ref<ILevelConsumer>>>;

Candidates SortEntriesForDrop(const std::vector<Ref<ILevelConsumer>>& consumers, const SceneObject& origin) {
  const float x = origin.GetPosition().x;
  return LevelConsumers::SortEntriesBy(consumers, [x](ILevelConsumer& consumer) {
    const Kind& kind = KindOf(consumer);
    return DropKey{LevelConsumers::GetRank(consumer), kind.precedence,
                   std::abs(consumer.GetTransform().GetPosition().x - x), &kind};
  });
}

/// A copy, since what the query calls may change the registry or start another drop. Each consumer is read once here,
/// for its place and its kind together.
Candidates GetCandidates(const LevelItem& item) {
  const Ref<SceneObject> dragParent = item.GetObject().GetParent();
  if (!dragParent) {
    Candidates candidates = SortEntriesForDrop(LevelConsumers::List, item.GetObject());
    LevelConsumers::AssignFromEntries(*LevelConsumers::List, candidates);
    return candidates;
  }
  std::vector<Ref<ILevelConsumer>> consumers = dragParent->GetComponentsInChildren<ILevelConsumer>();
  std::erase_if(consumers, [](const auto& each) { return !each.template As<Component>()->IsActiveAndEnabled(); });
  return SortEntriesForDrop(consumers, item.GetObject());
}

/// One item's release, measured before any callback can move it.
class Drop {
 public:
  explicit Drop(LevelItem& item)
      : _item(item),
        _position(item.GetObject().GetPosition()),
        _base(item.GetBottomXWorldBounds()),
        _touchShape(item.GetWorldTouchGameShapeNoTransform()) {}

  std::optional<DropQueryResult> TryInteract(const Ref<ILevelConsumer>& consumer, const Kind& kind) const {
    if (_item.TryDropInteraction(*consumer) || consumer->TryLevelItemDropInteraction(_item)) return DropQueryResult{};
    ILevelConsumer* const alive = consumer.Get();
    if (!kind.isCharacter || !alive) return std::nullopt;
    return TakenIf(TryGiveTo(static_cast<LevelCharacter&>(*alive)), consumer);
  }

  std::optional<DropQueryResult> TryPlace(const Ref<ILevelConsumer>& consumer, const Kind& kind) const {
    using enum Kind::Place;
    ILevelConsumer* const alive = consumer.Get();
    if (!alive) return std::nullopt;
    if (kind.isBody) {
      auto& body = static_cast<LevelUndroppableArea&>(*alive);
      return TakenIf(
          body.IsActiveAndEnabled() && LevelUndroppableAreaQuery::CanAffectItemOnDrop(_item, body, _base, _position.y),
          consumer);
    }
    switch (kind.place) {
      case DropArea: return TryPlaceOn(static_cast<LevelDropArea&>(*alive));
      case Linker: return TryPlaceThrough(static_cast<LevelDropAreaLinker&>(*alive));
      case Out: return TakenIf(static_cast<LevelOutArea&>(*alive).TryAffect(_item), consumer);
      case Blocked: return TakenIf(static_cast<LevelBlockedArea&>(*alive).TryAffect(_item), consumer);
      case None: break;
    }
    return std::nullopt;
  }

 private:
  static std::optional<DropQueryResult> TakenIf(bool isTaken, const Ref<ILevelConsumer>& consumer) {
    return isTaken ? std::optional(DropQueryResult{consumer}) : std::nullopt;
  }

  bool TryGiveTo(LevelCharacter& character) const {
    return !character.GetObject().IsChildOf(_item.GetObject()) &&
           character.GetWorldXBounds().Intersects(_item.GetWorldXBounds()) &&
           _item.TryDropInteractionWithCharacter(character);
  }

  std::optional<DropQueryResult> TryPlaceOn(LevelDropArea& area, Ref<LevelConsumerAreaBase> testArea = {}) const {
    using LevelDropAreaQuery::Contact;
    if (!area.IsActiveAndEnabled()) return std::nullopt;
    const Contact contact =
        LevelDropAreaQuery::IsDroppableUnderItem(_item, area, _position, _base, _touchShape, testArea);
    if (contact == Contact::None) return std::nullopt;
    return DropQueryResult{area, contact == Contact::TouchOnly};
  }

  std::optional<DropQueryResult> TryPlaceThrough(LevelDropAreaLinker& linker) const {
    if (const Ref<LevelDropArea> area = linker.GetDropArea()) return TryPlaceOn(*area, linker);
    Utils::SystemLogError("dropArea == null!", linker);
    return std::nullopt;
  }

  LevelItem& _item;
  Vector2 _position;
  Bounds1D _base;
  GameShapeBase& _touchShape;
};

}  // namespace

std::optional<DropQueryResult> TryRunDropItemLevelQuery(LevelItem& item) {
  if (!item.GetMyGameShape()) return std::nullopt;
  const Drop drop(item);
  // What a callback takes out of the level lives on until the frame ends, and is skipped as out of play.
  const Candidates candidates = GetCandidates(item);
  if (!item.AllowBasicDropOnly) {
    for (const auto& [key, consumer] : candidates) {
      if (!IsInPlay(consumer)) continue;
      if (const auto result = drop.TryInteract(consumer, *key.kind)) return result;
    }
  }
  if (item.OverrideBasicDropBehavior()) return DropQueryResult{};
  for (const auto& [key, consumer] : candidates) {
    if (!IsInPlay(consumer)) continue;
    if (const auto result = drop.TryPlace(consumer, *key.kind)) return result;
  }
  return std::nullopt;
}

void SortForDrop(std::vector<Ref<ILevelConsumer>>& consumers, const SceneObject& origin) {
  LevelConsumers::AssignFromEntries(consumers, SortEntriesForDrop(consumers, origin));
}

Ref<ILevelConsumer> TryRunPointDragItemLevelQuery(Consumers consumers, LevelItem& item, Vector2 point) {
  // A copy, as an interaction may change the list.
  for (const Ref<ILevelConsumer>& consumer : std::vector(consumers.begin(), consumers.end())) {
    if (!consumer) continue;
    if (item.TryDragInteraction(*consumer)) return consumer;
    const Ref<LevelUndroppableArea> body = consumer.As<LevelUndroppableArea>();
    if (body && LevelUndroppableAreaQuery::IsPointOfItemTouching(item, *body, point)) return consumer;
  }
  return nullptr;
}

void TryRunDragItemLevelQuery(Consumers consumers, LevelItem& item, GameShape& shape, ConsumerSet& found) {
  const auto interacts = [&item](ILevelConsumer& consumer) { return item.TryDragInteraction(consumer); };
  TryRunCustomDragItemLevelQuery(consumers, interacts, shape, found);
}

void TryRunCustomDragItemLevelQuery(Consumers consumers, const std::function<bool(ILevelConsumer&)>& predicate,
                                    GameShape& shape, ConsumerSet& found) {
  shape.OnWorldBoundsRequried();
  found.clear();
  for (const Ref<ILevelConsumer>& consumer : std::vector(consumers.begin(), consumers.end())) {
    if (consumer && predicate(*consumer)) found.Add(consumer);
  }
}

}  // namespace game::LevelQuery
