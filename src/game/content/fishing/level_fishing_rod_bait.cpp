/*
 * Chooses what a bait catches, hangs the bait on a rod's line and puts bait and catch back in
 * place after loading. The rod asks for the prefab and spawns it, and the catch then lives in this
 * bait's own drop area. After the level's post-init the bait finds its rod through the area it
 * hangs in, and takes its lock and the catch's pose from the rod's state.
 */
#include "game/content/fishing/level_fishing_rod_bait.h"

#include "game/content/fishing/level_fishing_rod.h"
#include "game/content/fishing/level_fishing_rod_bait_area.h"
#include "game/content/fishing/level_fishing_rod_target_item_handler.h"
#include "game/level/water/level_water_area.h"
#include "game/level/water/level_water_area_item_handler.h"

namespace game {

namespace {

/// About one catch in four is an alternative.
constexpr float kAltTargetThreshold = 0.75f;
constexpr float kHangSeconds = 0.1f;

}  // namespace

REGISTER_TYPE(LevelFishingRodBaitAltTargets, DataAsset, targets);
REGISTER_COMPONENT(LevelFishingRodBait, LevelItem, _useAltTargets, _hangPoint, _targetPrefab, _targetDropArea);

void LevelFishingRodBait::OnCreate() {
  LevelItem::OnCreate();
  // A bait without the option never loads the shared list, and _altTargets stays null.
  if (_useAltTargets)
    _altTargets = Resources::Load<LevelFishingRodBaitAltTargets>(LevelFishingRodBaitAltTargets::kPath);
  _targetDropArea->OnItemPickUpAction.Add(this, &LevelFishingRodBait::OnTargetPickUp);
}

// Taking the catch off the bait ends its water drawing. A catch without a water handler needs
// nothing.
void LevelFishingRodBait::OnTargetPickUp(LevelItem& target) {
  if (const auto water = target.GetComponent<LevelWaterAreaItemHandler>()) water->GetOutOfWater();
}

PDPrefabReference LevelFishingRodBait::GetTargetPrefab() const {
  if (_useAltTargets && _altTargets && !_altTargets->targets.empty() &&
      Random::Range(0.0f, 1.0f) > kAltTargetThreshold) {
    return _altTargets->targets.at(Random::Range(0, Count(_altTargets->targets)));
  }
  return _targetPrefab;
}

Vector2 LevelFishingRodBait::GetLocalBaitPositionInBaitArea() const {
  const Vector2 hang = _hangPoint->GetPosition();
  const Vector2 self = GetObject().GetPosition();
  return {hang.y - self.y, hang.x - self.x};
}

// On a rod's line the bait slides into place in 0.1 s, and the position and jump passed in are not
// used. Other areas keep the base behaviour.
void LevelFishingRodBait::TweenToProperPositionOnDropArea(Vector2 position, LevelDropArea& area, bool useJump) {
  if (!Ref<LevelDropArea>(area).As<LevelFishingRodBaitArea>()) {
    LevelItem::TweenToProperPositionOnDropArea(position, area, useJump);
    return;
  }
  PlayLandingMotion(Tween::MoveLocal(this, GetLocalBaitPositionInBaitArea(), kHangSeconds)).OnComplete(this, [this] {
    // The base motion is bypassed on this path, so the landing has to be reported here.
    OnEndLand();
  });
}

void LevelFishingRodBait::OnLevelPostInit() {
  LevelItem::OnLevelPostInit();
  const Ref<LevelDropArea> area = GetCurrentDropArea();
  // A bait lying anywhere but on a line needs no restoring.
  if (!area || !area.As<LevelFishingRodBaitArea>()) return;
  const auto rod = area->GetOwnerEntity().As<LevelFishingRod>();
  if (!rod) {
    Log::Error("owner is not of type LevelFishingRod");
    return;
  }
  GetMovableLightSystemObject().OnMove();
  // A rod that is holding a catch in the water keeps its bait locked, and EndFishing unlocks it.
  // The rod's saved state must therefore be restored before this runs.
  SetEnabled(rod->GetCurrentState() != LevelFishingRod::StateType::IdleFishing);
  SyncTargetIfExists(*rod);
  rod->PutInWater(*this);
}

// Gives a loaded catch its water drawing and its handler again. The handler is added if absent,
// because the rod recognises a catch by it.
void LevelFishingRodBait::SyncTargetIfExists(LevelFishingRod& rod) {
  const Ref<LevelItem> target = _targetDropArea->GetFirstChildItem();
  if (!target) return;
  rod.PutInWater(*target, false);
  LevelFishingRodTargetItemHandler& handler = target->GetObject().GetOrAddComponent<LevelFishingRodTargetItemHandler>();
  // The second argument is true here and false for a fresh catch, which still has to swim up. The
  // third is true while the rod is fishing, as it is for a fresh catch.
  handler.GoToFishingRodBait(*this, true, rod.GetCurrentState() == LevelFishingRod::StateType::IdleFishing);
}

}  // namespace game
