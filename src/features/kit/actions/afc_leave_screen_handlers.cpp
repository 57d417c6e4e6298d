/*
 * Takes the player out of a feature screen in two steps: the base class settles the orientation,
 * then runs the exit that the action handed to it. The exits that open a scene ask for it first
 * and destroy the configured object last.
 */
#include "features/kit/actions/afc_leave_screen_handlers.h"

#include "cloud/parents/for_parents_manager.h"
#include "features/library/screen/library_manager.h"
#include "framework/app/scene_map.h"
#include "framework/screens/screen_orientation_manager.h"

namespace mivo {

REGISTER_COMPONENT(AFCLeaveScreenHandlerBase, Component, _objectToDestroy);
REGISTER_COMPONENT(AFCCloseFeatureHandler, AFCLeaveScreenHandlerBase, CloseFeature);
REGISTER_COMPONENT(AFCLoadHomeHandler, AFCLeaveScreenHandlerBase, LoadHome);
REGISTER_COMPONENT(AFCOpenForParentsHandler, AFCLeaveScreenHandlerBase, OpenForParents);
REGISTER_COMPONENT(AFCOpenLibraryHandler, AFCLeaveScreenHandlerBase, OpenLibrary);

void AFCLeaveScreenHandlerBase::ReturnToGameOrientationThen(std::function<void()> leave) {
  const Ref<ScreenOrientationManager>& orientation = ScreenOrientationManager::Instance;
  // With no manager there is nothing to wait for, so the exit runs within this call.
  if (!orientation) return leave();
  // The exit is moved into the callback so that it outlives this call.
  orientation->ReturnToGameOrientationIfNeeded({this, [leave = std::move(leave)](bool) { leave(); }});
}

void AFCLeaveScreenHandlerBase::DestroyObjectIfSet() {
  // Leaving the object unset is allowed, and closing then changes nothing on the screen.
  if (_objectToDestroy) _objectToDestroy->Destroy();
}

void AFCCloseFeatureHandler::CloseFeature() {
  ReturnToGameOrientationThen([this] { DestroyObjectIfSet(); });
}

void AFCLoadHomeHandler::LoadHome() {
  ReturnToGameOrientationThen([this] {
    // The destroyed object may be the one that holds this component, so the scene is asked for
    // before it.
    Utils::LoadFirstGameScene(SceneName::Home, "Home");
    DestroyObjectIfSet();
  });
}

void AFCOpenForParentsHandler::OpenForParents() {
  ReturnToGameOrientationThen([this] {
    ForParentsManager::OpenScene();
    DestroyObjectIfSet();
  });
}

void AFCOpenLibraryHandler::OpenLibrary() {
  ReturnToGameOrientationThen([this] {
    LibraryManager::OpenScene(LibraryType::Regular, LoadMode::Single);
    DestroyObjectIfSet();
  });
}

}  // namespace mivo
