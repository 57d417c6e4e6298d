/*
 * Holds the steps shared by screens that have their own scene: loading, entering, leaving and
 * unloading. The caller's open flag links them: Open and Close set it ahead of the scene change,
 * and Enter and Leave log an error if it does not match.
 */
#include "features/my_games/scene_screen.h"

#include "engine/ui/rect_transform.h"
#include "features/hub/hub_buttons.h"
#include "features/hub/hub_canvas.h"
#include "framework/app/global_events.h"
#include "framework/utils/logging.h"
#include "framework/windows/window_manager.h"

namespace mivo::SceneScreen {

namespace {

/// The back key leaves the screen for the hub's home tab.
bool GoHome() {
  if (const Ref<HubCanvas>& hub = HubCanvas::Instance) hub->GoHome();
  return true;
}

}  // namespace

void ShowHubWithoutHeader() {
  if (const Ref<HubCanvas>& hub = HubCanvas::Instance; hub && hub->GetHubButtons()) {
    hub->GetHubButtons()->ShowHubWithoutHeader();
  }
}

// The flag goes up before the load, so that Enter finds it set and does not log.
void Open(PerRun<bool>& isSceneOpen, std::string_view sceneName) {
  *isSceneOpen = true;
  Scenes::Load(sceneName, LoadMode::Additive);
}

// The flag goes down before the unload, so that Leave does not take this for an unexpected close.
void Close(PerRun<bool>& isSceneOpen, const SceneObject& screen) {
  *isSceneOpen = false;
  if (const Ref<Scene> scene = screen.GetScene()) Scenes::Unload(scene->GetName());
}

bool Enter(Component& view, PerRun<bool>& isSceneOpen, std::string_view sceneName, std::string_view notOpenedError,
           const std::function<void()>& setUp) {
  const Ref<Scene> scene = Scenes::FindLoaded(sceneName);
  // Nothing is registered or announced yet at this point, so a view turned away here needs no
  // Leave.
  if (!scene) {
    *isSceneOpen = false;
    view.GetObject().Destroy();
    return false;
  }
  setUp();
  if (!*isSceneOpen) Utils::SystemLogError(notOpenedError);
  WindowManager::OnBackButtonAction.Add(&view, &GoHome);
  view.GetObject().MoveToScene(*scene);
  GlobalEvents::OnCoreSceneOpen(std::string(sceneName));
  return true;
}

void Leave(Component& view, PerRun<bool>& isSceneOpen, std::string_view sceneName, std::string_view notClosedError) {
  if (*isSceneOpen) {
    Utils::SystemLogError(notClosedError);
    *isSceneOpen = false;
  }
  WindowManager::OnBackButtonAction.Remove(&view);
  GlobalEvents::OnCoreSceneClose(std::string(sceneName));
}

Bounds WorldBoundsOf(const RectTransform& area) {
  const std::array<Vector2, 4> corners = area.GetWorldCorners();
  // Starts at a corner, since a box started at the origin would always include it. Corners (2,1),
  // (2,5), (8,5) and (8,1) give the box from (2,1) to (8,5).
  Bounds bounds{corners[0], {}};
  for (size_t i = 1; i < corners.size(); ++i) bounds.Encapsulate(corners[i]);
  return bounds;
}

}  // namespace mivo::SceneScreen
