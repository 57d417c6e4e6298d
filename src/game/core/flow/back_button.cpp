#include "game/core/flow/back_button.h"

#include "engine/input/event_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "framework/sound/sound_manager.h"
#include "framework/windows/window_manager.h"
#include "game/core/flow/game_scene_manager.h"

namespace game {

REGISTER_COMPONENT(BackButton, GameUIElement, _sceneType, OnButtonClick);

namespace {
constexpr float kPopSeconds = 0.25f;
}

void BackButton::OnCreate() { WindowManager::OnBackButtonAction.Add(this, &BackButton::OnAndroidBack); }

void BackButton::OnButtonClick() {
  SoundManager::instance->Play("Button Click 1");
  GameSceneManager::LoadScene(_sceneType);
}

void BackButton::Animate(bool value, bool isImmediate) {
  Tween::CancelAll(this);
  Tween::Scale(this, value ? 1 : 0, isImmediate ? 0 : kPopSeconds).With(value ? Ease::OutBack : Ease::InBack);
}

bool BackButton::OnAndroidBack() {
  if (!GameSceneManager::IsLeavingScene() && IsObjectRaycastNotBlocked()) OnButtonClick();
  return true;
}

bool BackButton::IsObjectRaycastNotBlocked() const {
  PointerEvent event;
  event.position = Canvas::WorldToScreenOf(GetObject(), GetObject().GetPosition());
  const std::vector<RaycastHit> hits = EventSystem::RaycastAll(event);
  return !hits.empty() && hits.front().object == &GetObject();
}

}  // namespace game
