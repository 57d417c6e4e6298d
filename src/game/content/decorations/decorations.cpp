/*
 * Drives small pieces of scenery that work independently: arrows whose texture offset is moved by
 * a routine every frame, a sign whose click loads the avatar maker, and a button with a
 * back-and-forth scale tween.
 */
#include "game/content/decorations/decorations.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "game/avatars/maker/lobby/avatar_maker_lobby_manager.h"
#include "game/core/flow/game_scene_manager.h"

namespace game {

REGISTER_COMPONENT(LevelArrowBoardArrow, Component, _renderer);
REGISTER_COMPONENT(LevelAvatarEntry, Component);
REGISTER_COMPONENT(LevelAvatarSignPlayButton, Component);
REGISTER_COMPONENT(LevelAntiqueVasePart, LevelSimpleDragActionItemCore);

namespace {

constexpr float kArrowsSpeed = 0.5f;
constexpr Vector2 kOffsetAtRest{1, 1};
constexpr float kButtonPulseScale = 1.1f;
constexpr float kButtonPulseSeconds = 0.75f;

}  // namespace

void LevelArrowBoardArrow::OnStart() {
  if (!_renderer) _renderer = GetComponent<Renderer>();
  StartRoutine(Animate());
}

Routine LevelArrowBoardArrow::Animate() {
  while (true) {
    Material& material = *_renderer->GetMaterial();
    const Vector2 offset = material.GetTextureOffset();
    // Scaled by the frame's time, so the speed does not depend on the frame rate: at 0.5 a second
    // the offset grows by 1 every 2 seconds.
    material.SetTextureOffset({offset.x + Time::GetDelta() * kArrowsSpeed, offset.y});
    co_await NextFrame();
  }
}

void LevelArrowBoardArrow::OnTeardown() {
  // Gives the material a fixed offset again instead of leaving it wherever the scrolling had got
  // to.
  if (_renderer) _renderer->GetMaterial()->SetTextureOffset(kOffsetAtRest);
}

void LevelAvatarEntry::OnPointerClick(const PointerEvent& event) {
  if (event.dragging) return;
  *AvatarMakerLobbyManager::PreviousSceneName = GameSceneManager::GetCurrentSceneName();
  // Loads only after the current scene's name has been stored, since that name is the way back.
  GameSceneManager::LoadScene(SceneType::AvatarMakerLobby);
}

void LevelAvatarSignPlayButton::Animate() { Tween::Scale(*this, kButtonPulseScale, kButtonPulseSeconds).PingPong(); }

}  // namespace game
