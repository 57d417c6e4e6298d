#include <algorithm>
#include <random>

#include "game/level/areas/level_consumer_area_base.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/areas/level_undroppable_area.h"
#include "game/level/areas/special/level_kill_area.h"
#include "game/level/queries/level_consumers.h"
#include "game/level/queries/level_drop_area_query.h"
#include "game/level/queries/level_query.h"
#include "game/level/queries/level_undroppable_area_query.h"
#include "support/level_test.h"

namespace {

using namespace game;
using LevelDropAreaQuery::Contact;

/// Names it in full, for a readable difference.
std::string Describe(const Ref<ILevelConsumer>& consumer) {
  if (!consumer) return "none";
  return fmt::format("{}#{}", consumer->GetTransform().GetPath(), static_cast<uint64_t>(consumer.GetId()));
}

std::vector<std::string> Describe(std::span<const Ref<ILevelConsumer>> consumers) {
  std::vector<std::string> names;
  for (const Ref<ILevelConsumer>& each : consumers) names.push_back(Describe(each));
  return names;
}

/// Takes whatever is released while it is in play, as a machine's slot takes a coin.
class Slot : public LevelConsumerAreaBase {
 public:
  std::vector<ObjectId> taken;

  bool TryLevelItemDropInteraction(LevelItem& item) override {
    taken.push_back(item.GetId());
    return true;
  }
};

/// A crowded room: a table, a cupboard's front, a bin and a tray, with toys strewn over the floor, the table and each
/// other, so that many consumers share a depth and the nearest in x decides between them.
class LevelQueryTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    Enter(R"(
      {"name": "Table", "from": "Furniture/Fixed", "position": [3, -3], "children": [
        {"name": "Top", "from": "Level/Areas/Surface", "position": [0, 1.5], "shape": {"box": [3, 0.2]}}]},
      {"name": "Cupboard", "from": "Furniture/Fixed", "position": [-5, -3.5], "children": [
        {"name": "Front", "from": "Level/Areas/Body", "shape": {"box": [2, 2], "offset": [0, 1]}}]},
      {"name": "Bin", "from": "Level/Areas/Bin", "position": [7, -3.2]},
      {"name": "Tray", "from": "Toys/TeaTray", "position": [-1, -3]})");
    const std::vector<std::string> toys = {"Toys/StarBlock", "Toys/PullDuck",   "Toys/MoonBook",
                                           "Toys/BeachBall", "Toys/HeartBlock", "Toys/Die"};
    std::uniform_real_distribution<float> x(-8, 8);
    std::uniform_real_distribution<float> y(-3.4f, 0);
    for (int i = 0; i < 60; ++i) {
      LevelItem& toy = SpawnItem(toys[i % toys.size()], {x(_random), y(_random)});
      if (toys[i % toys.size()] == "Toys/MoonBook") _books.push_back(toy.GetId());
      toy.PerformBasicDrop();
    }
    Settle();
    _held = SpawnItem("Toys/StarBlock", {0, 3});
    Settle();
  }

  /// Lets the held toy hang at a random place over the room, as at a release.
  Vector2 HoldSomewhere() {
    const Vector2 at{std::uniform_real_distribution<float>(-8, 8)(_random),
                     std::uniform_real_distribution<float>(-3.6f, 1.5f)(_random)};
    _held->DetachFromParentIfExists();
    _held->GetObject().SetPosition(at);
    return at;
  }

  /// The drop query's order the long way: the whole registry, sorted by the comparison as it is spelled out.
  std::vector<Ref<ILevelConsumer>> FullOrder() const {
    const float x = _held->GetObject().GetPosition().x;
    const auto precedence = [](const Ref<ILevelConsumer>& each) {
      return each.Is<LevelKillArea>() ? 0 : (each.Is<LevelUndroppableArea>() ? 2 : 1);
    };
    const auto distance = [x](const Ref<ILevelConsumer>& each) {
      return std::abs(each->GetTransform().GetPosition().x - x);
    };
    std::vector<Ref<ILevelConsumer>> order = *LevelConsumers::List;
    std::erase_if(order, [](const Ref<ILevelConsumer>& each) { return !each; });
    std::ranges::stable_sort(order, [&](const Ref<ILevelConsumer>& a, const Ref<ILevelConsumer>& b) {
      if (const int compared = LevelConsumers::CompareConsumers(*a, *b)) return compared < 0;
      if (precedence(a) != precedence(b)) return precedence(a) < precedence(b);
      return distance(a) < distance(b);
    });
    std::erase_if(order, [](const Ref<ILevelConsumer>& each) { return !each->GetTransform().IsActiveInHierarchy(); });
    return order;
  }

  /// The first in that order that would take the held toy, asking each in turn.
  Ref<ILevelConsumer> PlaceByFullSearch(const std::vector<Ref<ILevelConsumer>>& order) {
    LevelItem& item = *_held;
    const Vector2 position = item.GetObject().GetPosition();
    const Bounds1D base = item.GetBottomXWorldBounds();
    GameShapeBase& touchShape = item.GetWorldTouchGameShapeNoTransform();
    for (const Ref<ILevelConsumer>& consumer : order) {
      if (const Ref<LevelDropArea> area = consumer.As<LevelDropArea>()) {
        if (area->IsActiveAndEnabled() &&
            LevelDropAreaQuery::IsDroppableUnderItem(item, *area, position, base, touchShape) != Contact::None) {
          return consumer;
        }
      } else if (const Ref<LevelUndroppableArea> body = consumer.As<LevelUndroppableArea>()) {
        if (body->IsActiveAndEnabled() &&
            LevelUndroppableAreaQuery::CanAffectItemOnDrop(item, *body, base, position.y)) {
          return consumer;
        }
      }
    }
    return nullptr;
  }

  /// Whether this is the body of a book that the held toy hangs over.
  bool IsBookUnder(const Ref<ILevelConsumer>& consumer) const {
    const Ref<LevelUndroppableArea> body = consumer.As<LevelUndroppableArea>();
    return body && std::ranges::find(_books, body->GetOwnerEntity().GetId()) != _books.end() &&
           body->GetWorldXBounds().Contains(_held->GetObject().GetPosition().x);
  }

  std::mt19937 _random{11};
  std::vector<ObjectId> _books;
  Ref<LevelItem> _held;
};

/// The toy takes a book's body for an interaction when it hangs over the book. Each drop is asked of the query and
/// worked out the long way; the order in which the consumers were offered the toy, and the one that took it, agree.
TEST_F(LevelQueryTest, EveryDropChoosesAsTheFullSearchDoes) {
  bool takesBooks = false;
  std::vector<Ref<ILevelConsumer>> offered;
  _held->TryDropInteractionAction.Add(TheRun(), [&](ILevelConsumer& consumer, bool& didInteract) {
    offered.emplace_back(&consumer);
    didInteract = takesBooks && IsBookUnder(Ref(&consumer));
  });

  int interactions = 0;
  int placements = 0;
  for (int drop = 0; drop < 300; ++drop) {
    HoldSomewhere();
    const std::vector<Ref<ILevelConsumer>> order = FullOrder();
    for (const Ref<ILevelConsumer>& consumer : order) ASSERT_TRUE(consumer.Is<LevelConsumerAreaBase>());
    const auto taker = std::ranges::find_if(order, [&](const auto& each) { return IsBookUnder(each); });
    const Ref<ILevelConsumer> placed = PlaceByFullSearch(order);

    takesBooks = drop % 2 == 0;
    offered.clear();
    const std::optional<LevelQuery::DropQueryResult> result = LevelQuery::TryRunDropItemLevelQuery(*_held);

    if (takesBooks && taker != order.end()) {
      ++interactions;
      ASSERT_TRUE(result.has_value()) << drop;
      EXPECT_FALSE(result->consumer) << drop;
      EXPECT_EQ(Describe(offered), Describe({order.begin(), std::next(taker)})) << drop;
      continue;
    }
    EXPECT_EQ(Describe(offered), Describe(order)) << drop;
    if (placed) ++placements;
    EXPECT_EQ(Describe(result ? result->consumer : nullptr), Describe(placed)) << drop;
  }
  // The room must have shown both outcomes often enough to count.
  EXPECT_GT(interactions, 10);
  EXPECT_GT(placements, 100);
}

/// An area that takes the toy for an interaction of its own is asked in the interaction round, and then nothing places
/// the toy; a drop that is only basic never asks it.
TEST_F(LevelQueryTest, AnAreaMayTakeTheItemForAnInteractionOfItsOwn) {
  Slot& slot = Spawn(R"({"name": "Slot", "position": [6, 2], "shape": {"box": [1, 0.2]}})").AddComponent<Slot>();
  HoldSomewhere();
  const std::optional<LevelQuery::DropQueryResult> result = LevelQuery::TryRunDropItemLevelQuery(*_held);
  ASSERT_TRUE(result.has_value());
  EXPECT_FALSE(result->consumer);
  EXPECT_EQ(slot.taken, std::vector{_held->GetId()});

  _held->AllowBasicDropOnly = true;
  LevelQuery::TryRunDropItemLevelQuery(*_held);
  EXPECT_EQ(slot.taken.size(), 1u);
}

/// A fall measures each body once for all the columns that it looks down; each column holds what the registry does.
TEST_F(LevelQueryTest, MeasuredBodiesMeetTheSameColumnsAsTheRegistry) {
  LevelUndroppableArea::SortedUndroppableAreas();
  LevelUndroppableAreaQuery::Bodies bodies;
  for (int column = 0; column < 200; ++column) {
    HoldSomewhere();
    const Bounds1D base = _held->GetBottomXWorldBounds();
    std::vector<Ref<LevelUndroppableArea>> expected;
    for (const Ref<LevelUndroppableArea>& area : *LevelUndroppableArea::List) {
      if (LevelUndroppableAreaQuery::PerformBasicTests(*area, *_held, base)) expected.push_back(area);
    }
    std::vector<Ref<LevelUndroppableArea>> found;
    for (const LevelUndroppableAreaQuery::Body& body : bodies.Get()) {
      if (LevelUndroppableAreaQuery::PerformBasicTests(body, *_held, base)) found.push_back(body.area);
    }
    EXPECT_EQ(found, expected) << column;
  }
}

}  // namespace
