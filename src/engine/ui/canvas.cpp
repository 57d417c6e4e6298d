/*
 * Fits root canvases to the screen or to a camera's view, and passes drawing and culling on to a
 * tree of what is on them. A canvas inside another asks `GetRoot` for the outermost one and uses
 * its mode, camera, scale and tree. Each canvas adds itself to a shared list when it is created,
 * and the culling step drops those that are gone.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera.h"
#include "engine/scene/app.h"
#include "engine/ui/canvas_scaler.h"

namespace engine {
namespace {

PerRun<std::vector<Ref<Canvas>>> canvases;

// Null means that screen and world are the same, as under an overlay. Without a canvas the main
// camera counts.
Ref<Camera> CameraOf(const SceneObject& object) {
  const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>(Include::Inactive);
  return canvas ? canvas->GetCamera() : Camera::GetMain();
}

void UpdateCulling() {
  std::erase_if(*canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
  // By index, as whoever hears of a change may make another canvas.
  for (size_t i = 0; i < canvases.size(); ++i) {
    // Refers to the canvas and not to its place in the list, so it stays good if the list grows.
    const Canvas& canvas = *canvases[i];
    // Inner canvases are skipped, because their root's tree covers them.
    if (canvas.IsActiveAndEnabled() && canvas.IsRoot()) canvas.GetTree().UpdateCulling();
  }
}

constexpr int kAfterLayouts = 2;
const PhaseStep kCullingStep(Phase::Layout, &UpdateCulling, kAfterLayouts);

}  // namespace

REGISTER_COMPONENT(Canvas, Renderer, _mode, _camera, _overrideSorting);

Vector2 Canvas::ScreenToWorldOf(const SceneObject& object, Vector2 screenPoint) {
  const Ref<Camera> camera = CameraOf(object);
  return camera ? camera->ScreenToWorld(screenPoint) : screenPoint;
}

Vector2 Canvas::WorldToScreenOf(const SceneObject& object, Vector2 worldPoint) {
  const Ref<Camera> camera = CameraOf(object);
  return camera ? camera->WorldToScreen(worldPoint) : worldPoint;
}

void Canvas::FitAllToScreen() {
  for (const Ref<Canvas>& canvas : canvases) {
    if (canvas && canvas->GetObject().IsActiveInHierarchy()) canvas->FitToScreen();
  }
}

Canvas& Canvas::GetRoot() const {
  // The cached root holds only until the structure version changes, as a new parent may bring
  // another root.
  if (_root && _rootVersion == SceneObject::GetStructureVersion()) return *_root;
  _rootVersion = SceneObject::GetStructureVersion();
  const Ref<SceneObject> parent = GetObject().GetParent();
  // The search starts at the parent, or the canvas would find itself and never get further.
  const Ref<Canvas> outer = parent ? parent->GetComponentInParent<Canvas>(Include::Inactive) : nullptr;
  _root = outer ? outer->GetRoot() : const_cast<Canvas&>(*this);
  return *_root;
}

RectTransform& Canvas::GetRectTransform() const {
  if (!_rectTransform) _rectTransform = GetObject().GetOrAddComponent<RectTransform>();
  return *_rectTransform;
}

void Canvas::SetMode(Mode mode) {
  _mode = mode;
  FitToScreen();
}

Ref<Camera> Canvas::GetCamera() const {
  const Canvas& root = GetRoot();
  if (root._mode == Mode::Overlay) return nullptr;
  return root._camera ? root._camera : Camera::GetMain();
}

void Canvas::SetCamera(Ref<Camera> camera) {
  _camera = camera;
  FitToScreen();
}

// Only a scaler on the root counts. Without one, with a disabled one or in the world, the factor
// is 1.
float Canvas::GetScaleFactor() const {
  const Ref<CanvasScaler> scaler = GetRoot().GetComponent<CanvasScaler>();
  return scaler && scaler->IsEnabled() && GetMode() != Mode::World ? scaler->GetScaleFactor() : 1;
}

void Canvas::FitToScreen() {
  if (_mode == Mode::World || !IsRoot()) return;
  // At least one pixel each way, so that the division by the height below never meets a zero from
  // the screen.
  const Vector2 pixels = Max(Screen::GetSize(), {1, 1});
  const Ref<Camera> camera = GetCamera();
  const Bounds view = camera ? camera->GetViewBounds() : Bounds::FromMinMax({0, 0}, pixels);
  const Vector2 size = pixels / GetScaleFactor();
  // The height alone sets the scale. An overlay of 1920 by 1080 pixels with a factor of 2 is 960
  // by 540 units at scale 2; for a camera view 10 units high, the scale is 10 / 540.
  const Vector2 scale(view.GetSize().y / size.y);

  RectTransform& rect = GetRectTransform();
  SceneObject& object = GetObject();
  if (rect.GetSize() != size) rect.SetSize(size);
  if (object.GetLocalScale() != scale) object.SetLocalScale(scale);
  // Comes after the resize, because it needs the new rectangle. The object's origin need not be
  // the centre: if the centre lies at (480, 270) at scale 2, a view centred on (960, 540) puts the
  // object at (0, 0).
  const Vector2 position = view.center - rect.GetRect().GetCenter() * scale;
  if (object.GetPosition() != position) object.SetPosition(position);
}

CanvasTree& Canvas::GetTree() const {
  const Canvas& root = GetRoot();
  // Refreshed at each call, so callers get the tree as it stands now.
  root._tree.Refresh(root.GetObject());
  return root._tree;
}

Bounds Canvas::GetLocalBounds() const {
  const Rect rect = GetRectTransform().GetRect();
  return Bounds::FromSize(rect.GetCenter(), Abs(rect.GetSize()));
}

bool Canvas::IsSeenBy(const Camera& camera) const {
  // Not by its bounds: graphics may lie outside its rectangle, and are left out one by one.
  if (IsOverlay()) return false;
  // A camera that has a target does not see the canvas, even if it is the canvas's own.
  if (GetMode() == Mode::Camera) return GetCamera() == &camera && !camera.GetTarget();
  return camera.GetCullingMask().Contains(GetObject().GetLayer());
}

void Canvas::OnAuthored(const Origin&) { GetRectTransform(); }

void Canvas::OnCreate() {
  canvases.push_back(this);
  GetRectTransform();
  FitToScreen();
}

void Canvas::OnActivate() { FitToScreen(); }

// An inner canvas draws from its root's tree too, and names itself as the part to draw.
void Canvas::OnDraw(DrawList& list) { GetTree().Draw(*this, list); }

}  // namespace engine
