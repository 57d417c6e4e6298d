/*
 * Sways a sprite through a shader value while the camera is dragged, and lets it spring back when
 * the camera rests or the drag ends. The camera hooks are set up once the world manager has
 * finished its initialisation. From then on each large enough sideways step adds to the sway, and
 * `Settle` tweens it back to zero.
 */
#include "game/world/ambience/wobble_effect.h"

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/world/map/world_camera.h"
#include "game/world/map/world_manager.h"

namespace game {

namespace {

constexpr float kStillDistanceSquared = 1e-10f;
constexpr float kSmallestStep = 0.1f;
constexpr float kSwayPerUnit = 0.03f;
constexpr float kMaxSway = 0.3f;
constexpr float kSettleSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(WobbleEffect, Component);
REGISTER_COMPONENT(WobbleEffectTestManager, Component, _camera);

void WobbleEffect::OnCreate() {
  _spriteRenderer = GetComponent<SpriteRenderer>();
  if (WorldManager::IsManagerPostInit()) return OnWorldPostInit();
  WorldManager::OnPostInitAction.Add(this, &WobbleEffect::OnWorldPostInit);
}

void WobbleEffect::OnWorldPostInit() {
  GameCamera& camera = *GameCamera::Current;
  camera.OnBeginDragAction.Add(this, [this] {
    _isCameraDragging = true;
    // The glide after the last drag is not part of this one.
    _lastCameraPosition = GameCamera::Current->GetPosition();
  });
  camera.OnEndDragAction.Add(this, [this] {
    _isCameraDragging = false;
    Settle();
  });
  camera.OnChangePositionAction.Add(this, &WobbleEffect::OnCameraMoved);
  _spriteRenderer->GetMaterial()->SetVector("_worldPosition", GetObject().GetPosition());
}

void WobbleEffect::OnCameraMoved(Vector2 position) {
  if (!_isCameraDragging) return;
  // The reference moves on even when the step is too small to count, so slow steps of 0.05 never
  // add up to a sway.
  const Vector2 step = position - std::exchange(_lastCameraPosition, position);
  if (LengthSquared(step) < kStillDistanceSquared) {
    // Restarting a running tween on every still report would keep it from finishing.
    if (!_settle.IsRunning()) Settle();
  } else if (std::abs(step.x) >= kSmallestStep) {
    // The tween writes the same amount and would fight the sway added here. A step of 2 units adds
    // 0.06, so five of them from rest reach the limit of 0.3.
    _settle.Cancel();
    SetWobbleAmount(Clamp(_wobbleAmount + step.x * kSwayPerUnit, -kMaxSway, kMaxSway));
  }
}

void WobbleEffect::Settle() {
  _settle.Cancel();
  _settle = Tween::Value(this, _wobbleAmount, 0, kSettleSeconds)
                .With(Ease::OutElastic)
                .OnUpdate(this, &WobbleEffect::SetWobbleAmount);
}

void WobbleEffect::SetWobbleAmount(float amount) {
  _wobbleAmount = amount;
  _spriteRenderer->GetMaterial()->SetFloat("_wobbleAmount", amount);
}

void WobbleEffectTestManager::OnStart() { _camera->Init(); }

}  // namespace game
