/*
 * Replaces the active scene while the old canvas stays on view until the new one is in place. Both
 * MoveToScene overloads build a Request, and MoveToSceneInternal starts the Move routine unless
 * one is running or the scene has no canvas. Move carries the old canvas over the load, awaits
 * Slide if asked, destroys the old canvas and raises the end event. The running routine is itself
 * the busy state that IsLoadingScreen reports.
 */
#include "framework/screens/screen_loader.h"

#include "engine/tween/tween.h"
#include "framework/app/manager.h"

namespace mivo {

namespace {

Ref<Canvas> FindScreenCanvas() {
  // Only root objects are searched, and the first one with the name decides.
  for (const SceneObject* root : Scenes::GetActive().ViewRoots()) {
    if (root->GetName() == "Canvas") return root->GetComponent<Canvas>();
  }
  return nullptr;
}

RectTransform& ScreenOf(const Canvas& canvas) { return *canvas.GetObject().GetChild(0).GetComponent<RectTransform>(); }

}  // namespace

REGISTER_COMPONENT(ScreenLoader, Component);

void ScreenLoader::OnCreate() { BecomeTheInstance(*this, instance); }

void ScreenLoader::MoveToScene(std::string sceneName, ScreenTransitionDirection direction, float duration,
                               ScreenTransition screenTransition, Ref<SceneObject> objectToMove) {
  MoveToSceneInternal({std::move(sceneName), duration, screenTransition, direction, objectToMove});
}

void ScreenLoader::MoveToScene(int sceneIndex, float duration, ScreenTransition screenTransition,
                               Ref<SceneObject> objectToMove) {
  using enum ScreenTransitionDirection;
  const ScreenTransitionDirection direction = Scenes::GetActive().GetIndex() < sceneIndex ? Right : Left;
  MoveToSceneInternal({sceneIndex, duration, screenTransition, direction, objectToMove});
}

void ScreenLoader::MoveToSceneInternal(Request request) {
  const Ref<Canvas> current = FindScreenCanvas();
  if (current && !IsLoadingScreen()) _move = StartRoutine(Move(std::move(request), current));
}

Routine ScreenLoader::Move(Request request, Ref<Canvas> current) {
  const Ref<Scene> origin = Scenes::GetActive();
  // The canvas must leave its scene before the load, or it would be unloaded with it and there
  // would be nothing to slide out.
  current->GetObject().KeepAcrossScenes();
  // The variant picks the overload of Load: by name for a string, by index for an int.
  _load = std::visit([](const auto& scene) { return Scenes::Load(scene); }, request.scene);
  co_await *_load;
  // The reference to the old scene is empty once that scene is gone, so one that still holds means
  // nothing was replaced. This path ends without the end event.
  if (origin) {
    // The load was refused, so the player keeps the screen that they had.
    current->GetObject().MoveToScene(*origin);
    co_return;
  }

  const Ref<Canvas> next = FindScreenCanvas();
  if (next && request.transition == ScreenTransition::Slide) co_await Slide(request, current, next);
  current->GetObject().Destroy();
  if (next) next->SetSortingOrder(next->GetSortingOrder() - 1);
  OnEndLoadingScreenCallback(request.objectToMove);
}

Routine ScreenLoader::Slide(Request request, Ref<Canvas> current, Ref<Canvas> next) {
  // The new canvas is drawn above the old one while both are on view.
  next->SetSortingOrder(current->GetSortingOrder() + 1);
  const float side = request.direction == ScreenTransitionDirection::Right ? 1 : -1;
  RectTransform& oldScreen = ScreenOf(*current);
  RectTransform& newScreen = ScreenOf(*next);
  // From the right, with both screens 1000 wide, the new one starts at 1000 and moves to 0 while
  // the old one moves from its place to -1000.
  newScreen.GetObject().SetLocalPosition({side * newScreen.GetWidth(), 0});
  OnStartLoadingScreenCallback(request.objectToMove);

  Tween::MoveLocalX(oldScreen, -side * oldScreen.GetWidth(), request.duration);
  const Tween arrival = Tween::MoveLocalX(newScreen, 0, request.duration);
  // Both tweens have the same duration, so waiting for the arrival covers the old screen too.
  co_await Until([&] { return !arrival.IsRunning(); });
}

}  // namespace mivo
