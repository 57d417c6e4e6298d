/*
 * Swings the axe in a loop from the moment it enters something to chop until it leaves. Each
 * finished leg of the loop, down or back, advances one counter, and that counter paces the sound,
 * the chips and the wood. The end of a drag is flagged so that leaving the target by letting go
 * differs from dragging the axe away.
 */
#include "game/content/camping/level_axe.h"

#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "framework/sound/sound_manager.h"
#include "game/behaviours/spawners/level_spawn.h"
#include "game/behaviours/spawners/level_spawner.h"
#include "game/level/items/handlers/level_item_orientation_handler.h"

namespace game {

namespace {
constexpr std::string_view kChopSound = "Axe_Z2B1L1";
constexpr float kSwingAngle = 35;
constexpr float kSwingSeconds = 0.25f;
// Counted in legs of the tween, two to a chop, so wood comes every third chop.
constexpr int kSwingsPerWood = 6;
}  // namespace

REGISTER_COMPONENT(LevelAxeableArea, LevelConsumerAreaBase);
REGISTER_COMPONENT(LevelAxe, LevelSimpleDragActionItemCore, _sprite, _particleSystem, _spawner, _spawnPoint, _prefabs);

void LevelAxe::OnTargetEnter(LevelAxeableArea& /*area*/) { Animate(true); }

void LevelAxe::OnTargetExit(Ref<LevelAxeableArea> /*area*/) {
  Animate(false);
  // The flag is used up here: an exit caused by letting go skips the change of stance below.
  if (std::exchange(_isEndDrag, false)) return;
  if (const Ref<LevelItemOrientationHandler> orientation = GetOrientationHandler()) orientation->ForceStand(false);
}

void LevelAxe::OnBeginDragInternal(const PointerEvent& event) {
  // A drag that ended away from any target leaves the flag up, and the next exit would be mistaken
  // for a release.
  _isEndDrag = false;
  LevelSimpleDragActionItemBase::OnBeginDragInternal(event);
}

void LevelAxe::OnEndDragInternal(const PointerEvent& event) {
  // Raised before the base call, so that it already stands if that call reports the exit.
  _isEndDrag = true;
  LevelSimpleDragActionItemBase::OnEndDragInternal(event);
}

void LevelAxe::Animate(bool isOn) {
  _isAnimating = isOn;
  if (!isOn) {
    // The blade stays where it is.
    if (_tween.GetId() != 0) {
      _tween.Cancel();
      _tween = {};
      // Leaving drops the progress towards the next piece of wood, and the cleared handle keeps a
      // second call from doing this again.
      _loopCounter = 2;
    }
    return;
  }
  SoundManager::instance->Play(kChopSound);
  _tween = Tween::RotateLocal(_sprite, kSwingAngle, kSwingSeconds).OnComplete(this, [this] {
    PlayChips();
    // The first stroke has brought the axe to the full angle, so the loop begins with the way back
    // and its even legs are the strokes.
    _tween =
        Tween::RotateLocal(_sprite, 0, kSwingSeconds).PingPong().CompleteEachLeg().OnComplete(this, &LevelAxe::OnSwing);
  });
}

void LevelAxe::OnSwing() {
  if (_isAnimating && _loopCounter % 2 == 0) SoundManager::instance->Play(kChopSound);
  PerformCutAction();
}

void LevelAxe::PerformCutAction() {
  // Starting at 2, the counter reaches 4 on the second leg, which gives chips, and 6 on the
  // fourth, which gives chips and the first wood. The next wood comes six legs later, at 12.
  ++_loopCounter;
  if (_loopCounter % 2 != 0) return;
  if (_loopCounter % kSwingsPerWood == 0) Spawn();
  PlayChips();
}

void LevelAxe::PlayChips() {
  if (_particleSystem) _particleSystem->Play();
}

void LevelAxe::Spawn() {
  // Without prefabs, spawner or spawn point the axe still chops, but yields nothing.
  if (_prefabs.empty() || !_spawner || !_spawnPoint) return;
  const Ref<LevelSpawn> prefab = Random::Pick(_prefabs);
  const Ref<LevelSpawn> spawn = _spawner->TryInstantiate(prefab, _spawnPoint->GetPosition(), nullptr, kMaxSpawns, true);
  if (const Ref<LevelItem> item = spawn ? spawn->GetComponent<LevelItem>() : nullptr) item->PerformBasicDrop();
}

}  // namespace game
