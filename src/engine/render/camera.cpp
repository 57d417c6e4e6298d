/*
 * Keeps the enabled cameras in one list sorted by depth, which GetMain and GetAll read, and maps
 * points between the viewport and the world. The mappings follow the pixel size of the target or
 * screen, so swapping the target, as Capture does for one drawing, can also change the view's
 * width.
 */
#include "engine/render/camera.h"

#include "engine/core/per_run.h"
#include "engine/core/screen.h"
#include "engine/render/graphics.h"

namespace engine {

REGISTER_COMPONENT(Camera, Component, _size, _cullingMask, _depth, _background);

namespace {
PerRun<std::vector<Ref<Camera>>> enabledCameras;
}

Ref<Camera> Camera::GetMain() {
  const auto found = std::ranges::find_if(enabledCameras, [](const Ref<Camera>& camera) { return !camera->_target; });
  return found == enabledCameras.end() ? nullptr : *found;
}

const std::vector<Ref<Camera>>& Camera::GetAll() { return enabledCameras; }

void Camera::OnActivate() {
  // Goes before the first camera of greater depth, so equals keep the order in which they were
  // enabled: into 0, 1, 2 a new 1 goes third.
  const auto later = std::ranges::find_if(enabledCameras, [this](Ref<Camera> other) { return other->_depth > _depth; });
  enabledCameras.insert(later, this);
}

void Camera::OnDeactivate() { std::erase(enabledCameras, this); }

Vector2Int Camera::GetPixelSize() const { return _target ? _target->GetSize() : Screen::GetSize(); }

float Camera::GetAspect() const {
  // Taken as floats, since whole numbers would give 1 for 1920 by 1080.
  const Vector2 size = GetPixelSize();
  return size.x / size.y;
}

Bounds Camera::GetViewBounds() const { return {GetObject().GetPosition(), {_size * GetAspect(), _size}}; }

Vector2 Camera::ViewportToWorld(Vector2 point) const {
  const Bounds view = GetViewBounds();
  return view.GetMin() + point * view.GetSize();
}

Vector2 Camera::WorldToViewport(Vector2 point) const {
  const Bounds view = GetViewBounds();
  return (point - view.GetMin()) / view.GetSize();
}

Shared<Texture> Camera::Capture(Vector2Int size) {
  const auto picture = MakeShared<Texture>(size, _background.value_or(Color::Clear()));
  const Shared<Texture> usualTarget = std::exchange(_target, picture);
  Graphics::DrawToTarget(*this);
  _target = usualTarget;
  return picture;
}

}  // namespace engine
