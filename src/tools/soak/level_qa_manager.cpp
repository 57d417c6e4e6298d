/*
 * Fills the first level that loads with a row of avatars, gives them items, seats or beds of
 * different kinds, and then cycles them through idling, switching hands and animating without end.
 * Soak sets the order: empty the level, choose ids and templates, place avatars, hand out items,
 * all at a raised time scale that is dropped before the endless loop. The steps pass their results
 * on through _avatarIds, _templates and _placed, so none can move ahead of the one that fills its
 * input. A placed character may go at any time, so its reference is tested before each use.
 */
#include "tools/soak/level_qa_manager.h"

#include "engine/core/named_random.h"
#include "engine/render/sprite_renderer.h"
#include "game/animations/level_ca_config.h"
#include "game/animations/level_ca_handler_base.h"
#include "game/avatars/avatar_spine_data_manager.h"
#include "game/behaviours/wearables/level_character_attachment_item_handler.h"
#include "game/core/camera/game_camera.h"
#include "game/core/persistence/pd_prefab.h"
#include "game/core/persistence/pd_utils.h"
#include "game/core/utils/objects.h"
#include "game/core/utils/wenzo_constants.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/areas/rest/level_sit_area.h"
#include "game/level/areas/rest/level_sleep_area.h"
#include "game/level/characters/level_character.h"
#include "game/level/characters/level_character_data.h"
#include "game/level/characters/level_character_utils.h"
#include "game/level/items/level_spawn_during_gameplay.h"
#include "game/level/manager/level_manager.h"

namespace tools {

REGISTER_COMPONENT(LevelQAManager, Component, _templatesFolder);

namespace {

/// The setup runs this much faster than play, so that the row stands within moments.
constexpr float kSetupTimeScale = 100;
constexpr float kDelayAfterPostInit = 0.3f;
constexpr float kStepSeconds = 1;
constexpr float kLoopRestSeconds = 5;
/// The first avatar stands this far in from the left edge, and the others this far apart.
constexpr float kFirstAvatarInset = 2;
constexpr float kAvatarSpacing = 3;
constexpr float kAvatarHeightAboveBottom = 0.5f;

/// What a template offers an avatar: something that acts, else a seat, else a bed. Null for none of them.
Ref<Component> FindOffer(const SceneObject& object) {
  // The order decides the kind, since TryChooseTemplate records the type of the component returned
  // here: a template with both a handler and a seat counts by its handler.
  if (Ref<Component> handler = object.GetComponentInChildren<LevelCAHandlerBase>(Include::Inactive)) return handler;
  if (Ref<Component> seat = object.GetComponentInChildren<LevelSitArea>(Include::Inactive)) return seat;
  return object.GetComponentInChildren<LevelSleepArea>(Include::Inactive);
}

// Only the first renderer found is looked at. An object with no renderer passes; one whose
// renderer has no sprite fails.
bool HasDrawnSprite(const SceneObject& object) {
  const Ref<SpriteRenderer> renderer = object.GetComponentInChildren<SpriteRenderer>(Include::Inactive);
  return !renderer || renderer->GetSprite();
}

Ref<LevelDropArea> FindDropAreaForCharacters(const SceneObject& object) {
  for (const Ref<LevelDropArea>& area : object.GetComponentsInChildren<LevelDropArea>(Include::Inactive)) {
    if (area->CanConsumeCharacters()) return area;
  }
  return nullptr;
}

/// A closed thing, such as a tent, opens to a tap before it can be used.
void OpenIfClosed(LevelItem& item, const Component& part) {
  // A part that is already active needs no tap, so none is sent.
  if (part.IsActiveAndEnabled()) return;
  item.OnPointerClick(PointerEvent{.hitObject = item.GetObject(), .pressedObject = item.GetObject()});
}

/// Only the first level that loads is soaked.
PerRun<bool> isPlaced;

// Destroying one item may take others with it, so each is tested when its turn comes and passed
// over if gone or already tagged.
void DestroyAll(std::vector<Ref<LevelItem>> items) {
  for (const Ref<LevelItem>& item : items) {
    if (item && !item->GetObject().HasTag(WenzoConstants::Tags::DESTROYED))
      WenzoUtils::DestroyGeneric(item->GetObject());
  }
}

}  // namespace

void LevelQAManager::PlaceInFirstLevel() {
  // Additive loads, and scenes that do not hold the level manager themselves, are passed over
  // without using up the one placement, because isPlaced is set only after both checks.
  Scenes::OnLoaded.Add(TheRun(), [](Scene& scene, LoadMode mode) {
    if (isPlaced || mode != LoadMode::Single || !LevelManager::Instance) return;
    if (!(LevelManager::Instance->GetObject().GetScene() == &scene)) return;
    isPlaced = true;
    SceneObject::Create("LevelQAManager").AddComponent<LevelQAManager>();
  });
}

// An occupied hand is left as it is and the result is false; nothing is swapped or dropped to make
// room.
bool LevelQAManager::TryPutInHand(LevelCharacter& character, LevelItem& item, CharacterHandType hand) {
  LevelCharacterInteractionHandler& hands = character.GetInteractionHandler();
  if (hands.TryGetHandItem(hand)) return false;
  hands.PutInHand(item, hand, {.snap = false, .callEvents = true});
  return true;
}

void LevelQAManager::SwitchHands(LevelCharacter& character) {
  LevelCharacterInteractionHandler& hands = character.GetInteractionHandler();
  // The right hand is looked at first. A single item held there goes to the left, and the next
  // call finds it in the left and brings it back, so it alternates from loop to loop.
  const Ref<LevelItem> right = hands.TryGetHandItem(CharacterHandType::RightHand);
  const Ref<LevelItem> item = right ? right : hands.TryGetHandItem(CharacterHandType::LeftHand);
  if (!item) return;
  item->DetachFromParentIfExists(true);
  TryPutInHand(character, *item, right ? CharacterHandType::LeftHand : CharacterHandType::RightHand);
}

// Avatars that have gone since they were placed stay in the list as null references, so a caller
// must test each.
std::vector<Ref<LevelCharacter>> LevelQAManager::GetPlacedAvatars() const {
  std::vector<Ref<LevelCharacter>> avatars;
  for (const PlacedAvatar& avatar : _placed) avatars.push_back(avatar.character);
  return avatars;
}

void LevelQAManager::OnCreate() { Instance = *this; }

void LevelQAManager::OnStart() { StartRoutine(Soak(), "Soak"); }

void LevelQAManager::OnTeardown() {
  // Leaving the scene in the middle of the setup must not leave the game running fast.
  SetFastForward(false);
}

Routine LevelQAManager::Soak() {
  // The level manager must report its own setup as over first, so that the level is not emptied in
  // the middle of it.
  co_await Until([] { return LevelManager::IsManagerPostInit(); });
  co_await Seconds(kDelayAfterPostInit);

  SetFastForward(true);
  EmptyLevel();
  co_await Seconds(kStepSeconds);
  ChooseAvatarsAndTemplates();
  co_await Seconds(kStepSeconds);
  co_await PlaceAvatars();
  co_await GiveItems();
  co_await Seconds(kStepSeconds);
  PlayAnimations();
  SetFastForward(false);
  _isSetUp = true;

  while (true) {
    // One pass takes about seven seconds: five for the animation to play, one in idle, and one
    // between the switch of hands and the next animation.
    co_await Seconds(kLoopRestSeconds);
    for (const PlacedAvatar& avatar : _placed) {
      if (avatar.character) avatar.character->GetAnimator().PlayProperIdleAnimation();
    }
    co_await Seconds(kStepSeconds);
    for (const PlacedAvatar& avatar : _placed) {
      if (avatar.character) SwitchHands(*avatar.character);
    }
    co_await Seconds(kStepSeconds);
    PlayAnimations();
  }
}

void LevelQAManager::SetFastForward(bool isFast) {
  // Without a change the time scale is not touched, so the call in OnTeardown after a finished
  // setup does not overwrite a scale that something else has set.
  if (isFast == _isFastForwarding) return;
  _isFastForwarding = isFast;
  Time::SetScale(isFast ? kSetupTimeScale : 1);
}

void LevelQAManager::EmptyLevel() {
  // Copied before the shared lists are cleared, since the loop below still needs the characters in
  // order to destroy them.
  const std::vector<Ref<LevelCharacter>> characters = *LevelCharacter::ListIncludeInactive;
  LevelCharacter::List.clear();
  LevelCharacter::ListIncludeInactive.clear();
  for (const Ref<LevelCharacter>& character : characters) {
    if (character) WenzoUtils::DestroyGeneric(character->GetObject());
  }
  LevelCharacterData::DeleteAllData();

  // The exchange leaves the shared list empty before the first item is destroyed, so DestroyAll
  // walks a list of its own that no destruction can alter.
  DestroyAll(std::exchange(*LevelItem::LevelItemListIncludeInactive, {}));
}

void LevelQAManager::ChooseAvatarsAndTemplates() {
  // An id list that fails to load counts as empty; no avatar is placed then, and the loop runs
  // over an empty row.
  _avatarIds = AvatarSpineDataManager::TryLoadIDList(true).value_or(std::vector<int>{});
  for (const std::string& path : Templates::List(_templatesFolder)) {
    if (const Ref<PDPrefab> prefab = Templates::Load<PDPrefab>(path); prefab && TryChooseTemplate(*prefab)) {
      _templates.push_back(prefab);
    }
  }
}

// Accepts one template for each kind of offer. Of two plain chairs that both offer a LevelSitArea,
// the first in the listing is taken and the second refused. The kind is recorded only once all
// checks have passed, so a refused template does not block a later one.
bool LevelQAManager::TryChooseTemplate(PDPrefab& prefab) {
  const SceneObject& object = prefab.GetObject();
  const Ref<LevelItem> item = object.GetComponent<LevelItem>();
  if (!item || item->IsCharacter() || !HasDrawnSprite(object)) return false;
  const Ref<Component> offer = FindOffer(object);
  if (!offer || std::ranges::find(_coveredKinds, &offer->GetType()) != _coveredKinds.end()) return false;
  _coveredKinds.push_back(&offer->GetType());
  return true;
}

Routine LevelQAManager::PlaceAvatars() {
  // A stream of its own, so that a soak does not move what the game draws.
  Random::Shuffle(_avatarIds, Random::GetNamedStream("LevelQAManager"));
  _spawnBounds = GameCamera::Current->GetScrollBounds();
  // Each avatar needs a template of its own, so the shorter list sets the number: 40 ids and 12
  // templates make 12 avatars.
  _avatarsToPlace = static_cast<int>(std::min(_avatarIds.size(), _templates.size()));

  for (int i = 0; i < _avatarsToPlace && !_avatarIds.empty(); ++i) {
    co_await Seconds(kStepSeconds);
    const Vector2 position(_spawnBounds.GetMin().x + kFirstAvatarInset + kAvatarSpacing * static_cast<float>(i),
                           _spawnBounds.GetMin().y + kAvatarHeightAboveBottom);
    // Ends the row at the right edge. With bounds from x = -10 to 10 the avatars stand at -8, -5,
    // -2, 1, 4, 7 and 10, and the next, at 13, is not placed.
    if (position.x > _spawnBounds.GetMax().x) break;
    if (const Ref<LevelCharacter> character = LevelUtils::SpawnCharacter(_avatarIds.front(), position)) {
      _placed.push_back({.character = character, .position = position});
    }
    // The id is used up even when the spawn failed, so the next pass tries another. The failed one
    // leaves a gap in the row, as the position follows i.
    _avatarIds.erase(_avatarIds.begin());
  }
  co_await Seconds(kStepSeconds);
}

Routine LevelQAManager::GiveItems() {
  // The reference into _placed is held across the wait, so nothing may add to that list while this
  // runs; PlaceAvatars has finished by then.
  for (PlacedAvatar& avatar : _placed) {
    co_await Seconds(kStepSeconds);
    if (!avatar.character) continue;
    if (_nextTemplate >= _templates.size()) break;
    // The index advances only for an avatar that still exists, so one that has gone does not use
    // up a template.
    const Ref<PDPrefab> prefab = _templates[_nextTemplate++];
    if (prefab) GiveItem(avatar, *prefab);
  }
}

// The caller has tested avatar.character, which is dereferenced here without another test. A copy
// that fails to spawn leaves the avatar with nothing.
void LevelQAManager::GiveItem(PlacedAvatar& avatar, PDPrefab& prefab) {
  const Ref<PDPrefab> spawned = PDUtils::Spawn(prefab, {});
  if (!spawned) return;
  SceneObject& object = spawned->GetObject();
  LevelCharacter& character = *avatar.character;
  LevelCharacterInteractionHandler& body = character.GetInteractionHandler();

  // By the template, because a seat or a bed gains animations of its own when it is made: a copy of a chair is sat on,
  // not carried.
  const bool offersAnimations =
      static_cast<bool>(prefab.GetObject().GetComponentInChildren<LevelCAHandlerBase>(Include::Inactive));
  if (const Ref<LevelItem> item = object.GetComponent<LevelItem>()) {
    if (offersAnimations) {
      // An item that this character cannot hold is neither worn nor carried, and stays where it
      // was spawned.
      if (item->CanPutInCharacterHand(character)) {
        if (const auto attachment =
                object.GetComponentInChildren<LevelCharacterAttachmentItemHandler>(Include::Inactive)) {
          attachment->PutOnCharacter(character, true);
        } else {
          TryPutInHand(character, *item, CharacterHandType::RightHand);
          object.SetPosition(avatar.position);
        }
      }
    } else if (const Ref<LevelDropArea> area = FindDropAreaForCharacters(object)) {
      OpenIfClosed(*item, *area);
      // The character is brought to the area and snapped to it first; only then is the item set at
      // the avatar's place in the row.
      character.GetObject().SetPosition(area->GetWorldBounds().center);
      character.SnapToDropArea(*area);
      object.SetPosition(avatar.position);
    } else if (const Ref<LevelSitArea> seat = object.GetComponentInChildren<LevelSitArea>(Include::Inactive)) {
      OpenIfClosed(*item, *seat);
      body.SitOn(*seat, false);
      object.SetPosition(avatar.position);
    } else if (const Ref<LevelSleepArea> bed = object.GetComponentInChildren<LevelSleepArea>(Include::Inactive)) {
      OpenIfClosed(*item, *bed);
      body.SleepOn(*bed, false);
      object.SetPosition(avatar.position);
    }
  }
  // Sent last, once the item has its holder or place, and also for an object that none of the
  // branches took.
  NotifySpawnDuringGameplay(object);
}

void LevelQAManager::PlayAnimations() {
  for (PlacedAvatar& avatar : _placed) {
    if (!avatar.character) continue;
    const LevelCAHandlers handlers = avatar.character->GetRelevantHandlers();
    // Of the handlers relevant to the avatar, the last one is played; with none, the avatar sits
    // out this turn.
    if (handlers.empty() || !handlers.back()) continue;
    LevelCAHandlerBase& handler = *handlers.back();
    const LevelCAConfigs animations = handler.GetAnimations();
    // A handler may offer nothing where the avatar is now.
    if (animations.empty()) continue;
    // Wraps round the list as it is now, which may have changed length since the last turn. With
    // three animations the turns go 0, 1, 2 and then 3 % 3 = 0; a stored 4 against a new list of
    // two also gives 0.
    const int index = avatar.nextAnimation % static_cast<int>(animations.size());
    const Shared<LevelCAConfig>& animation = animations[index];
    animation->repetitions = 0;
    animation->index = index;
    avatar.character->PlayContextualAnimation(handler, animation, CAPlayType::PlayingNormalAnimation);
    avatar.nextAnimation = index + 1;
  }
}

}  // namespace tools
