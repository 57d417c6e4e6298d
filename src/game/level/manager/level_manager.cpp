/*
 * Starts a level in a fixed order and afterwards limits how many characters and items it holds.
 * Init wakes hidden objects, sets up the level's parts and placed characters, loads the save, and
 * then either resets an outdated one and reloads the scene, or completes the characters and raises
 * the last two init events. Two flags mark how far this has come, and other components read them
 * through the static tests. From then on, runtime spawns trigger the clamping, which waits for the
 * end of the frame.
 */
#include "game/level/manager/level_manager.h"

#include "framework/app/direct_start.h"
#include "framework/utils/logging.h"
#include "framework/utils/timers.h"
#include "game/animations/hints/level_hint_bubble_state.h"
#include "game/core/day_night/background_planet.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/core/light/light_manager.h"
#include "game/core/persistence/pd_prefab.h"
#include "game/core/persistence/pd_scene_object.h"
#include "game/core/persistence/persistent_data_manager.h"
#include "game/level/items/level_item.h"
#include "game/level/level_utils.h"
#include "game/level/manager/level_camera.h"
#include "game/level/manager/level_manager_characters.h"
#include "game/level/manager/level_upgrade_tracker.h"
#include "game/level/scene_data/level_recipes.h"
#include "game/level/scene_data/level_scene_maps.h"
#include "game/world/phone/phone.h"

namespace game {

namespace {

/// How much of the view the open phone covers.
constexpr float kPhoneWidth = 5;
constexpr float kMakeRoomSeconds = 0.1f;

// Filled by SetInitEventsOrder and emptied once the last init events have been raised. An owner
// without an entry counts as 0.
PerRun<std::unordered_map<Owner, int>> initEventsCallOrder;

// Works on a copy of the subscribers, so a handler may subscribe or unsubscribe without upsetting
// the loop, though one added to this event meanwhile is not called. The sort is stable: orders 5,
// 0, -1, 0 run as -1, 0, 0, 5, with the two zeros in the order they subscribed.
void CallSafely(const Event<>& event, bool sortByOrder) {
  std::vector<Event<>::Subscriber> subscribers = event.List();
  if (sortByOrder) {
    std::ranges::stable_sort(subscribers, {}, [](const Event<>::Subscriber& subscriber) {
      const auto found = initEventsCallOrder.find(subscriber.owner);
      return found == initEventsCallOrder.end() ? 0 : found->second;
    });
  }
  for (const auto& [owner, handler] : subscribers) {
    // An owner may have gone because of an earlier handler, so it is tested just before its turn.
    if (owner) Utils::CallLoggingFailure("LevelManager: post actions error!", handler, owner);
  }
}

bool IsRuntimeSpawn(const LevelItem& item) {
  const Ref<PDPrefab> prefab = item.GetPDPrefab();
  return prefab && prefab->isRuntimeSpawn;
}

}  // namespace

REGISTER_COMPONENT(LevelManager, Component, _levelCamera, _phone, _backgroundPlanet);

void LevelManager::SetInitEventsOrder(Owner owner, int order) { initEventsCallOrder[owner] = order; }

void LevelManager::OnCreate() {
  Instance = this;
  Phone::OnPhoneBeginAnimateAction.Add(this, &LevelManager::OnPhoneAnimate);
  GameSceneManager::OnBeforeSceneLoadStage2Action.Add(this, [this] { _isAboutToLoadScene = true; });
  PDPrefab::OnPrefabRuntimeSpawnAction.Add(this, &LevelManager::OnPrefabRuntimeSpawn);
  PersistentDataManager::OnPostSaveProgressAction.Add(this, &LevelManagerCharacters::SaveCharacters);
  PersistentDataManager::OnPostSaveProgressAction.Add(this, &LevelHintBubbleState::SaveDirtyData);
}

void LevelManager::OnStart() { WhenFrameworkStands(*this, {this, &LevelManager::Init}); }

void LevelManager::Init() {
  CallSafely(OnPreInitAction, false);
  OnPreInitAction.Clear();

  // Must come before LoadProgress, as objects that have never been active would otherwise not be
  // ready for it.
  EnsrureDefaultSceneGameObjectsInitiated();
  LevelRecipesData::InitCollectionIfNeeded();
  if (_backgroundPlanet) _backgroundPlanet->Init();
  _levelCamera->Init();
  LevelManagerCharacters::InitPlacedCharacters();
  _phone->Init();

  PersistentDataManager::Instance->LoadProgress();
  // Has to follow LoadProgress, because the answer depends on the build number of the data just
  // loaded.
  if (LevelUpgradeTracker::ShouldResetCurrentLevelPD()) {
    ResetCurrentLevelPD();
    Scenes::Load(Scenes::GetActive().GetName());
    // The scene is loading afresh, so neither flag is set and the init events are not raised for
    // this instance.
    return;
  }
  _isPostLoadPersistentData = true;

  LightManager::Instance->Init();
  LevelManagerCharacters::RestoreMakerExcludedSkinClothingIfNeeded();
  LevelManagerCharacters::EnsureCharactersInScene(_levelCamera->GetObject().GetPosition());
  RaiseInitEvents();
  LightManager::Instance->UpdateAllLights();
  // Set after the events, so what is spawned while the level is being set up does not start any
  // clamping.
  _isPostInit = true;
}

/// What starts out hidden, such as the inside of a cupboard, must still be created to take part in loading.
void LevelManager::EnsrureDefaultSceneGameObjectsInitiated() {
  std::vector<Ref<SceneObject>> woken;
  for (const Ref<SceneObject>& root : Scenes::GetActive().GetRoots()) {
    if (root->GetLayer() == Layer::UI) continue;
    for (const Ref<SceneObject>& object : root->GetSelfAndDescendants()) {
      // Looks at the object's own switch, not at its parents'. One that is merely under an
      // inactive parent wakes with that parent and must not be switched off afterwards.
      if (object->IsActiveSelf() || object->IsBeingDestroyed()) continue;
      woken.push_back(object);
      object->SetActive(true);
    }
  }
  // Waits until everything has been woken. Putting a parent back to sleep earlier would keep
  // hidden objects below it from becoming active at all.
  for (const Ref<SceneObject>& object : woken) object->SetActive(false);
}

void LevelManager::ResetCurrentLevelPD() {
  const std::string& sceneName = Scenes::GetActive().GetName();
  Utils::SystemLog(fmt::format("Resetting Current Level Persistent Data [{}]", sceneName));
  LevelManagerCharacters::DeleteCharacterRecords();
  // Things that do not belong to this level must outlive the reset: an item placed by another
  // level has its guid kept, and a runtime spawn records its own restore data. This has to happen
  // before the scene's data is deleted below.
  for (const Ref<LevelItem>& item : std::vector(*LevelItem::LevelItemListIncludeInactive)) {
    const Ref<PDSceneObject> identity = item->GetPDSceneObject();
    if (!identity || identity->GetSceneGuid().empty()) continue;
    const std::string& guid = identity->GetSceneGuid();
    if (LevelSceneObjectGuidMap::IsItemPartOfSomeScene(guid) &&
        !LevelSceneObjectGuidMap::IsItemPartOfScene(sceneName, guid)) {
      PersistentDataManager::AddSceneObjectGuidToKeepOnLoad(guid);
    } else if (IsRuntimeSpawn(*item)) {
      item->AddToCustomRestoreDataBeforeDestroyWhileInGameplay();
    }
  }
  PersistentDataManager::Instance->DeleteDataForCurrentScene();
}

void LevelManager::RaiseInitEvents() {
  CallSafely(OnPrePostInitAction, true);
  CallSafely(OnPostInitAction, true);
  OnPrePostInitAction.Clear();
  OnPostInitAction.Clear();
  initEventsCallOrder.clear();
}

// Opening at x = 10 moves the camera to 15, and closing takes 5 off wherever it is by then, so
// scrolling done in between is kept. The right limit is shifted before the tween starts.
void LevelManager::OnPhoneAnimate(bool animateIn) {
  _levelCamera->SetOffsetToXRightLimit(animateIn ? kPhoneWidth : 0);
  _levelCamera->TweenToXPosition(_levelCamera->GetPosition().x + (animateIn ? kPhoneWidth : -kPhoneWidth),
                                 kMakeRoomSeconds);
}

void LevelManager::OnPrefabRuntimeSpawn() {
  if (!_isPostInit) return;
  if (LevelManagerCharacters::HasTooManyCharacters()) {
    Utils::ExecuteAfterEndOfFrame(*this, &LevelManagerCharacters::ClampCharacters);
  }
  // 700 items may stay and the 701st triggers a clamp. Each spawn above the limit asks for its
  // own, and each clamp removes at most one item.
  if (Count(LevelItem::LevelItemListIncludeInactive) > MAX_ITEMS) {
    Utils::ExecuteAfterEndOfFrame(*this, [this] { ClampItems(); });
  }
}

void LevelManager::ClampItems() {
  // A reference to the shared list, not a copy, so what is erased here is gone for everyone.
  std::vector<Ref<LevelItem>>& items = LevelItem::LevelItemListIncludeInactive;
  // Those that are going anyway would otherwise be counted, or be chosen a second time.
  std::erase_if(items, [](const Ref<LevelItem>& item) { return item->IsAboutToBeDestroyed(); });
  if (Count(items) <= MAX_ITEMS) return;

  const auto spawn = std::ranges::find_if(
      items, [](const Ref<LevelItem>& item) { return !item->IsCharacter() && IsRuntimeSpawn(*item); });
  // Prefers the first runtime spawn that is not a character. If there is none, the front of the
  // list goes, whatever it is.
  const Ref<LevelItem> oldest = spawn == items.end() ? items.front() : *spawn;
  RemoveFirst(items, oldest);
  oldest->OnBeforeDestroyDueToItemsCountClamp();
  LevelUtils::VanishLevelItem(*oldest, true);
}

}  // namespace game
