/*
 * Runs a fishing rod as a state machine whose steps are advanced by taps, animation ends and
 * timers. A throw goes from Idle through StartingFishing to IdleFishing if the bait brings a
 * catch, or to IdleFishingWithoutBait if it does not; a further tap goes through EndingFishing
 * back to Idle. The bait is the item in the bait area and the catch is the item in the bait's own
 * drop area, so both are looked up when needed and not stored here. Dropping a bait on a waiting
 * line starts the catch without a new throw.
 */
#include "game/content/fishing/level_fishing_rod.h"

#include "engine/render/material.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/skeleton/track_entry.h"
#include "game/content/fishing/level_fishing_rod_bait.h"
#include "game/content/fishing/level_fishing_rod_bait_area.h"
#include "game/content/fishing/level_fishing_rod_target_item_handler.h"
#include "game/core/light/lit_spine.h"
#include "game/core/sound/game_sound_player.h"
#include "game/level/manager/level_manager.h"
#include "game/level/water/level_water_area.h"
#include "game/level/water/level_water_area_item_handler.h"

namespace game {

namespace {

constexpr std::string_view kIntoTheWater = "Rod_Into_The_Water";
constexpr std::string_view kIdleUnderWater = "Idle_UnderWater";
constexpr std::string_view kCaughtSignals = "Fish_Caught_Signals";
constexpr std::string_view kCaught = "Fish_Caught";

constexpr std::string_view kThrowSound = "Fishing_Rod_Z2B1L1_Throw";
constexpr std::string_view kPullsBackSound = "Fishing_Rod_Z2B1L1_Pulls Back";
constexpr std::string_view kCatchesFishSound = "Fishing_Rod_Z2B1L1_Catches Fish";

/// From the line touching the water to the first bite, and from the catch to its first tug.
constexpr float kBiteDelaySeconds = 1;

}  // namespace

REGISTER_COMPONENT(LevelFishingRod, LevelStationaryItem, _skeletonAnimation, _baitArea, _targetSpawnPoint, _waterArea,
                   _waterYPosition, _gameSoundPlayer);

void LevelFishingRod::OnCreate() {
  LevelStationaryItem::OnCreate();
  // The material setup is put off until the level's post-init, while the bait area's events are
  // listened to from the start.
  LevelManager::OnPostInitAction.Add(this, &LevelFishingRod::InitWater);
  _baitArea->OnItemEndDropAction.Add(this, &LevelFishingRod::OnBaitEndDrop);
  _baitArea->OnItemPickUpAction.Add(this, &LevelFishingRod::OnBaitPickUp);
}

void LevelFishingRod::InitWater() {
  const auto lit = _skeletonAnimation->GetComponent<LitSpine>();
  if (!lit) return Log::Error("No LitSpine found!");
  // Must run before the overrides are read, as the code below expects to find a material in the
  // map.
  lit->EnsureMateirals();
  const Skeleton::MaterialMap& overrides = _skeletonAnimation->GetMaterialOverrides();
  if (overrides.empty()) return Log::Error("firstMaterial is null!");
  // Just the first entry of the map gets the water settings.
  Material& material = *overrides.begin()->second;
  material.EnableKeyword(LevelWaterAreaItemHandlerBase::IS_IN_WATER);
  material.SetFloat("_WaterYPosition", _waterYPosition);
  material.SetColor("_WaterColor", _waterArea->GetWaterColor());
}

void LevelFishingRod::PutInWater(LevelItem& item, bool ignoreEndLand) const {
  LevelWaterAreaItemHandler& handler = _waterArea->SetItemForWaterArea(item, false);
  handler.SetWaterYPosition(_waterYPosition);
  // The flag is only ever set here, never cleared, so passing false leaves an earlier true in
  // place. OnBaitPickUp is what clears it.
  if (ignoreEndLand) handler.IgnoreEndLandEvent = true;
}

// Null means either an empty line or an item without the bait component; callers treat both as no
// bait.
Ref<LevelFishingRodBait> LevelFishingRod::GetBait() const {
  const Ref<LevelItem> item = _baitArea->GetFirstChildItem();
  return item ? item->GetComponent<LevelFishingRodBait>() : nullptr;
}

void LevelFishingRod::OnPointerClick(const PointerEvent& event) {
  if (event.dragging) return;
  switch (_currentState) {
    case StateType::Idle: StartFishing(); break;
    case StateType::StartingFishing:
    // Taps are dropped while the rod is being thrown or reeled in, because the pending callbacks
    // will set the next state themselves.
    case StateType::EndingFishing: break;
    case StateType::IdleFishing:
    case StateType::IdleFishingWithoutBait: EndFishing(); break;
    default: Log::Error("No case found for StateType[{}]", _currentState);
  }
}

// StartingFishing lasts beyond the throw: through the throw animation, 1 s of waiting, the making
// of the catch, another 1 s and the first tug. Fishing then sets IdleFishing. Without a catch,
// TryFishTarget ends it after the first second.
void LevelFishingRod::StartFishing() {
  _currentState = StateType::StartingFishing;
  PrepareBaitForFishingIfExists();
  _gameSoundPlayer->Play(kThrowSound);
  _skeletonAnimation->SetAnimation(0, kIntoTheWater)->OnComplete.Add(this, [this] {
    _skeletonAnimation->SetAnimation(0, kIdleUnderWater);
    Tween::After(this, kBiteDelaySeconds, &LevelFishingRod::TryFishTarget);
  });
}

// Locks the bait on the line and lets go of a catch left from the last throw. This has to come
// before TryCreateTarget, which makes no new catch while the bait's drop area is occupied.
void LevelFishingRod::PrepareBaitForFishingIfExists() {
  const Ref<LevelFishingRodBait> bait = GetBait();
  if (!bait) return;
  bait->SetEnabled(false);
  const Ref<LevelItem> oldCatch = bait->GetTargetDropArea()->GetFirstChildItem();
  if (!oldCatch) return;
  // The handler component marks an item as a catch. Anything else is left where it hangs, and so
  // keeps the bait from catching.
  if (!oldCatch->GetComponent<LevelFishingRodTargetItemHandler>()) {
    return Log::Error("No targetHangler found for {}", oldCatch->GetObject().GetName());
  }
  oldCatch->SetEnabled(true);
  oldCatch->PerformBasicDrop(true);
}

// Reached in StartingFishing after a throw, or in IdleFishingWithoutBait after a bait is dropped
// on a waiting line. The state stays as it was until the first tug has played.
void LevelFishingRod::TryFishTarget() {
  if (!TryCreateTarget()) {
    _currentState = StateType::IdleFishingWithoutBait;
    return;
  }
  Tween::After(this, kBiteDelaySeconds, [this] {
    // A tap may already have reeled the line in.
    if (_currentState != StateType::StartingFishing && _currentState != StateType::IdleFishingWithoutBait) return;
    PlayCaughtSignals(Callback<>(this, &LevelFishingRod::Fishing));
  });
}

// False means that the line has nothing to show and must wait: no bait, a bait already holding
// something, or a failed spawn.
bool LevelFishingRod::TryCreateTarget() {
  const Ref<LevelItem> item = _baitArea->GetFirstChildItem();
  if (!item) return false;
  const Ref<LevelFishingRodBait> bait = item->GetComponent<LevelFishingRodBait>();
  if (!bait) {
    Log::Error("No bait found on {}", item->GetObject().GetName());
    return false;
  }
  if (bait->GetTargetDropArea()->HasItemsOnSelf()) return false;

  // GetTargetPrefab may draw at random on each call, so one result is kept for both the spawn and
  // the error message.
  const PDPrefabReference prefab = bait->GetTargetPrefab();
  const Ref<PDPrefab> instance = prefab.Spawn(_targetSpawnPoint->GetPosition());
  if (!instance) {
    Log::Error("instance is null for {}", prefab.GetPDPrefabPath());
    return false;
  }
  SceneObject& target = instance->GetObject();
  LevelFishingRodTargetItemHandler& handler = target.GetOrAddComponent<LevelFishingRodTargetItemHandler>();
  if (const auto level = target.GetComponent<LevelItem>()) {
    // Here the catch keeps its normal landing event, unlike a bait. HandleTarget comes next so
    // that the bait can alter the catch, its colour for instance, before it sets off.
    PutInWater(*level, false);
    bait->HandleTarget(*level);
  } else {
    Log::Error("No LevelItem found of {}", target.GetName());
  }
  handler.GoToFishingRodBait(*bait, false, true);
  return true;
}

// Plays one tug; what follows is handed in, as the first tug leads to Fishing and later ones back
// to the idle loop.
void LevelFishingRod::PlayCaughtSignals(Callback<> then) {
  _gameSoundPlayer->Play(kPullsBackSound);
  _skeletonAnimation->SetAnimation(0, kCaughtSignals)->OnComplete.Add(this, std::move(then));
}

// Also the way back in after loading a save, where the loop starts without a throw or a first tug.
void LevelFishingRod::Fishing() {
  _currentState = StateType::IdleFishing;
  PlayFishingIdle();
}

// Alternates the idle animation and a tug for as long as the state is IdleFishing. Each round is
// started from the end of the last animation, so the calls do not pile up.
void LevelFishingRod::PlayFishingIdle() {
  // Each step ends the loop once the state has changed.
  _skeletonAnimation->SetAnimation(0, kIdleUnderWater)->OnComplete.Add(this, [this] {
    if (_currentState != StateType::IdleFishing) return;
    PlayCaughtSignals(Callback<>(this, [this] {
      if (_currentState == StateType::IdleFishing) PlayFishingIdle();
    }));
  });
}

void LevelFishingRod::EndFishing() {
  // Changing the state first is what stops the idle loop at its next check.
  _currentState = StateType::EndingFishing;
  _gameSoundPlayer->Play(kCatchesFishSound);
  _skeletonAnimation->SetAnimation(0, kCaught)->OnComplete.Add(this, [this] {
    // A new throw becomes possible only here, once the reeling animation is done.
    _currentState = StateType::Idle;
    const Ref<LevelFishingRodBait> bait = GetBait();
    if (!bait) return;
    // Undoes the lock from PrepareBaitForFishingIfExists, so the bait can be taken off the line
    // again.
    bait->SetEnabled(true);
    const Ref<LevelItem> target = bait->GetTargetDropArea()->GetFirstChildItem();
    // The catch is released along with the bait, but only if it carries the handler that marks it
    // as caught.
    if (target && target->GetComponent<LevelFishingRodTargetItemHandler>()) target->SetEnabled(true);
  });
}

// A bait hung on an idle rod is just put in the water. On a waiting line it also starts a catch,
// without the first 1 s delay, so the tug comes after 1 s and not 2.
void LevelFishingRod::OnBaitEndDrop(LevelItem& item) {
  PutInWater(item);
  if (_currentState != StateType::IdleFishingWithoutBait) return;
  PrepareBaitForFishingIfExists();
  TryFishTarget();
}

// Reverses PutInWater, so that a bait dropped elsewhere lands like any other item.
void LevelFishingRod::OnBaitPickUp(LevelItem& item) {
  const auto handler = item.GetComponent<LevelWaterAreaItemHandler>();
  if (!handler) return;
  handler->GetOutOfWater();
  handler->IgnoreEndLandEvent = false;
}

PersistentData LevelFishingRod::GetPersistentData() { return PDUtils::AddData({}, LevelFishingRodPD{_currentState}); }

void LevelFishingRod::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetData<LevelFishingRodPD>(allData);
  if (!saved) return;
  // The timers and callbacks that would finish a throw or a reeling are not saved, so those two
  // states fall back to Idle. The resting states take up their animation again.
  _currentState = saved->stateType;
  switch (_currentState) {
    case StateType::Idle: break;
    case StateType::IdleFishing: Fishing(); break;
    case StateType::IdleFishingWithoutBait:
      // With no mix time the line is in the water at once and does not blend in from another pose.
      _skeletonAnimation->SetAnimation(0, kIdleUnderWater)->SetMixDuration(0);
      break;
    case StateType::StartingFishing:
    case StateType::EndingFishing: _currentState = StateType::Idle; break;
    default:
      // A rod that kept a state without a name would never take a tap again.
      Log::Error("No case found for StateType[{}]", _currentState);
      _currentState = StateType::Idle;
  }
}

}  // namespace game
