/*
 * Tips the packet while it is over at least one pot, and offers its seed to each pot as it comes
 * over it.
 */
#include "game/behaviours/plants/level_seed_packet.h"

#include "game/behaviours/plants/level_plant_base.h"
#include "game/behaviours/plants/level_plant_pot.h"

namespace game {

REGISTER_COMPONENT(LevelSeedPacket, LevelSimpleDragActionItemCore, _sprite, _plantPrefab);

namespace {

constexpr float kSowingAngle = 335;
constexpr float kTiltSeconds = 0.15f;

}  // namespace

void LevelSeedPacket::OnTargetEnter(LevelPlantPotSeedingArea& area) {
  const Ref<ILevelEntity> owner = area.GetOwnerEntity();
  const Ref<LevelPlantPot> pot = owner ? owner->GetTransform().GetComponent<LevelPlantPot>() : nullptr;
  if (!pot) return;
  // The first pot tips the packet. Reaching a second one before leaving the first does not start
  // the tween again.
  if (_potsBelow.empty()) TiltTo(kSowingAngle);
  _potsBelow.push_back(area);
  pot->TryPutSeed(_plantPrefab);
}

void LevelSeedPacket::OnTargetExit(Ref<LevelPlantPotSeedingArea> area) {
  if (RemoveFirst(_potsBelow, area) && _potsBelow.empty()) TiltTo(0);
}

void LevelSeedPacket::TiltTo(float angle) {
  // A tilt still under way would otherwise turn the sprite against the new one.
  _tilt.Cancel();
  _tilt = Tween::RotateLocal(_sprite, angle, kTiltSeconds);
}

}  // namespace game
