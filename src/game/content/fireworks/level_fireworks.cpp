/*
 * Plays a rocket's launch as a chain of timers and tweens, from the tap to its destruction. Each
 * stage starts the next: StartBlastOffSequence leads to AnimateMask, OnFuseBurnt, AnimateBlastOff
 * and AnimateExplosion. The single sound player is shared by all stages, so the looping sounds are
 * stopped before the next stage plays its own. The launcher area accepts rockets alone, and the
 * rocket checks whether it sits in one to decide when to leave its parent.
 */
#include "game/content/fireworks/level_fireworks.h"

#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/persistence/pd_prefab.h"
#include "game/core/persistence/pd_scene_object.h"
#include "game/core/sound/game_sound_player.h"
#include "game/level/level_utils.h"
#include "game/level/water/level_water_area_item_handler.h"

namespace game {

namespace {
constexpr std::string_view kIgniteSound = "Fireworks ignite";
constexpr std::string_view kBurningSound = "Fireworks burning loop";
constexpr std::string_view kFlyingSound = "Fireworks flying loop";
constexpr std::string_view kExplosionSound = "Fireworks explosion";
// Heights that the rocket flies to, not distances from where it started.
constexpr float kLowestBurst = 2;
constexpr float kHighestBurst = 3;
}  // namespace

REGISTER_COMPONENT(LevelFireworks, LevelItem, _sprite, _mask, _maskFinalLocalYPosition, _fireParticleSystem,
                   _smokeParticleSystem, _soundPlayer, _explosionParticlesSequence);
REGISTER_COMPONENT(LevelFireworksArea, LevelSingleItemDropArea);

void LevelFireworks::OnCreate() {
  LevelItem::OnCreate();
  // Set after the base call, so that this value stands whatever the base sets up. The tap is used
  // for lighting the rocket.
  _shouldJumpOnClick = false;
}

void LevelFireworks::OnPointerClickInternal(const PointerEvent& event) {
  LevelItem::OnPointerClickInternal(event);
  StartBlastOffSequence();
}

bool LevelFireworks::IsOnLauncher() const { return GetCurrentDropArea().Is<LevelFireworksArea>(); }

// From the tap, the mask starts at 0.25 s, the fuse is burnt at 1.25 s, the rocket takes off at
// 1.4 s and bursts at 2.65 s. The shaking is timed apart from this, by the ignition sound.
void LevelFireworks::StartBlastOffSequence() {
  // From here on it is never saved again, and takes no more touches.
  if (const auto prefab = GetComponent<PDPrefab>()) prefab->Destroy();
  if (const auto sceneObject = GetComponent<PDSceneObject>()) sceneObject->Destroy();
  SetEnabled(false);
  // Nor does the water hold it down any more.
  if (const auto afloat = GetComponent<LevelWaterAreaItemHandler>()) afloat->SetEnabled(false);
  // A loose rocket leaves its parent now. One in a launcher stays attached while the fuse burns,
  // and OnFuseBurnt detaches it.
  if (!IsOnLauncher()) DetachFromParentIfExists();
  SetSortingOrder(SortingOrderType::Dragging);

  // Play's result serves as the delay, so the shaking begins when the ignition sound's time is up.
  const float ignite = _soundPlayer->Play(kIgniteSound, false, 1);
  Tween::After(this, ignite, [this] {
    _shakeTween = Tween::RotateLocal(_sprite, kShakeAngle, kShakeSeconds).With(Ease::Shake).PingPong();
  });
  Tween::After(this, kMaskDelay, &LevelFireworks::AnimateMask);
}

// The mask's slide is the burning fuse, and its end, not a separate timer, calls OnFuseBurnt. The
// sparks join 0.1 s into it.
void LevelFireworks::AnimateMask() {
  _soundPlayer->Play(kBurningSound, true, 1);
  Tween::MoveLocalY(_mask, _maskFinalLocalYPosition, kFuseSeconds).OnComplete(this, &LevelFireworks::OnFuseBurnt);
  Tween::After(this, kSparksDelay, [this] { FireParticlesSetActive(true); });
}

void LevelFireworks::OnFuseBurnt() {
  // A cancelled shake can leave the sprite tilted, so it is turned back to 0 for the flight. If no
  // shake was cancelled, no turn is needed.
  if (_shakeTween.Cancel()) Tween::RotateLocal(_sprite, 0, kShakeSeconds);
  // Has to come before the flight, so that the rocket no longer hangs on the launcher when it
  // moves.
  if (IsOnLauncher()) DetachFromParentIfExists();
  FireParticlesSetActive(false);
  SmokeParticlesSetActive(true);
  _soundPlayer->Stop();
  _soundPlayer->Play(kFlyingSound, true, 1);
  Tween::After(this, kTakeOffDelay, &LevelFireworks::AnimateBlastOff);
}

// The target height is drawn afresh for each launch, between 2 and 3. InQuint makes the rocket
// creep at first and gain most of its height near the end.
void LevelFireworks::AnimateBlastOff() {
  Tween::MoveY(GetObject(), Random::Range(kLowestBurst, kHighestBurst), kFlightSeconds)
      .With(Ease::InQuint)
      .OnComplete(this, [this] {
        _soundPlayer->Stop();
        AnimateExplosion();
      });
}

// Hides the rocket but keeps its object, on which the bursts and their timers still depend.
void LevelFireworks::AnimateExplosion() {
  const float explosion = _soundPlayer->Play(kExplosionSound, false, 1);
  if (const Ref<Renderer> renderer = GetMyRenderer()) renderer->SetEnabled(false);
  _mask->SetActive(false);
  SmokeParticlesSetActive(false);
  for (int index = 0; index < Count(_explosionParticlesSequence); ++index) {
    const Ref<SpriteRenderer>& burst = _explosionParticlesSequence[index];
    // Bursts follow one another by 0.1 s. The one at index 2 starts growing at 0.2 s, starts
    // fading at 1.2 s and is gone at 1.45 s, while its growth would run on to 2.2 s.
    const float delay = kBurstStagger * static_cast<float>(index);
    Tween::Scale(burst->GetObject(), kBurstScale, kBurstSeconds).With(Ease::OutQuint).Delay(delay);
    Tween::After(this, delay + kBurstFadeDelay, [burst] {
      // The timer holds just a reference, and the burst may have been destroyed before it fires.
      if (!burst) return;
      burst->SetColor(burst->GetColor().WithAlpha(1));
      Tween::Fade(burst, 0, kBurstFadeSeconds);
    });
  }
  // The wait is the time that Play returned for the explosion, so the item goes when its sound is
  // over.
  Tween::After(this, explosion, [this] { LevelUtils::DestroyLevelItem(this, false); });
}

void LevelFireworks::FireParticlesSetActive(bool isActive) {
  // The particle systems are optional: a rocket without one simply skips the effect.
  if (_fireParticleSystem) _fireParticleSystem->SetEmissionEnabled(isActive);
}

void LevelFireworks::SmokeParticlesSetActive(bool isActive) {
  if (_smokeParticleSystem) _smokeParticleSystem->SetEmissionEnabled(isActive);
}

bool LevelFireworksArea::CanConsumeItem(LevelItem& item) {
  // The base rules come first, then the type check turns away everything that is not a rocket.
  return LevelSingleItemDropArea::CanConsumeItem(item) && Ref<LevelItem>(item).Is<LevelFireworks>();
}

}  // namespace game
