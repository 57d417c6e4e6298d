/*
 * Films a rectangle of the level into a texture that the preview's material shows. The texture is
 * made once, at post-init or at the first still if that comes earlier, and the camera is then
 * placed so that its view keeps within the scroll bounds.
 */
#include "game/level/pictures/level_screen_capture_handler.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/rect_transform.h"
#include "game/core/camera/game_camera.h"
#include "game/level/manager/level_manager.h"

namespace game {

REGISTER_COMPONENT(LevelScreenCaptureHandler, Component, _captureRect, _preview, _captureCamera);

void LevelScreenCaptureHandler::OnCreate() {
  LevelManager::OnPostInitAction.Add(this, &LevelScreenCaptureHandler::OnLevelPostInit);
}

void LevelScreenCaptureHandler::OnActivate() {
  // The event is raised just once, so a screen activated after it must catch up here.
  if (LevelManager::IsManagerPostInit()) OnLevelPostInit();
}

// Its own lens, and the lenses of other screens, see its body but never a screen, so only the screen tells.
void LevelScreenCaptureHandler::OnFrame() { _captureCamera->SetEnabled(_preview->IsVisible()); }

void LevelScreenCaptureHandler::OnLevelPostInit() {
  InitScreenCameraIfNeeded();
  FixCaptureCameraPosition();
}

void LevelScreenCaptureHandler::InitScreenCameraIfNeeded() {
  // An existing target means that the setup is done, which makes repeated calls harmless.
  if (_captureCamera->GetTarget()) return;
  const Vector2 size = _captureRect->GetRect().GetSize();
  const Camera& main = *Camera::GetMain();
  // Subtracting the projected origin leaves the size in pixels, wherever the main camera stands.
  const Vector2 pixels = main.WorldToScreen(size) - main.WorldToScreen({});
  const auto target = MakeShared<Texture>(Vector2Int(Max(pixels, {1, 1})));
  // The orthographic size is half the height: a rectangle 6 high needs 3.
  _captureCamera->SetOrthographicSize(size.y / 2);
  _captureCamera->SetTarget(target);
  _preview->GetMaterial()->SetTexture(target);
  _captureCamera->SetEnabled(_preview->IsVisible());
  _captureCamera->GetObject().SetActive(true);
}

void LevelScreenCaptureHandler::FixCaptureCameraPosition() {
  const Bounds view = Bounds::FromSize(_captureRect->GetObject().GetPosition(), _captureRect->GetRect().GetSize());
  _captureCamera->GetObject().SetPosition(ClampBounds(view, GameCamera::Current->GetScrollBounds()).center);
}

Bounds LevelScreenCaptureHandler::ClampBounds(Bounds smallerBounds, const Bounds& boundingBounds) {
  // A view from 8 to 12 within bounds from 0 to 10 is 2 past the maximum, so its centre moves from
  // 10 to 8. A view already inside does not move.
  const Vector2 pastMin = Max(boundingBounds.GetMin() - smallerBounds.GetMin(), {});
  const Vector2 pastMax = Max(smallerBounds.GetMax() - boundingBounds.GetMax(), {});
  smallerBounds.center += pastMin - pastMax;
  return smallerBounds;
}

Shared<Texture> LevelScreenCaptureHandler::CreateTextureFromCapture() {
  InitScreenCameraIfNeeded();
  return _captureCamera->Capture(_captureCamera->GetPixelSize());
}

}  // namespace game
