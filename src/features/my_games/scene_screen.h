#pragma once

#include <functional>

#include "framework/mivo.h"

namespace engine {
class RectTransform;
}

namespace mivo {

/// What the screens that live in a scene of their own over the current one share: my games and the feed. The hub's
/// tabs open and close them; the screen's view enters its scene when it is made and leaves it when it goes.
namespace SceneScreen {

/// The hub bar without its header, as a screen over the home scene shows it.
void ShowHubWithoutHeader();

/// Loads the screen's scene over the current ones.
void Open(PerRun<bool>& isSceneOpen, std::string_view sceneName);
/// Unloads the scene that the screen is in.
void Close(PerRun<bool>& isSceneOpen, const SceneObject& screen);

/// At the view's creation: moves it into its scene, where the back key leads to the hub's home tab. A view that comes
/// after its scene was closed, as when another tab was quicker, goes at once, and this is false; otherwise `setUp`
/// runs first. A scene loaded otherwise than by `Open` is logged with `notOpenedError`.
bool Enter(Component& view, PerRun<bool>& isSceneOpen, std::string_view sceneName, std::string_view notOpenedError,
           const std::function<void()>& setUp);
/// At the destruction of a view that entered. A scene unloaded otherwise than by `Close` is logged with
/// `notClosedError`.
void Leave(Component& view, PerRun<bool>& isSceneOpen, std::string_view sceneName, std::string_view notClosedError);

/// The box in the world that holds the four corners of an area.
Bounds WorldBoundsOf(const RectTransform& area);

/// Starts fetching the feature's screen from the content server, unless it is on its way or here already. The hub's
/// tabs do so when they are pressed; a scene opened in another way does so as it starts.
template <class Manager>
void PrepareIfNeeded(const Ref<Manager>& manager) {
  if (manager && !manager->IsPreparing() && !manager->IsFeatureLoaded()) manager->PrepareFeature(false, true);
}

/// The spawner in the screen's scene: once the feature has prepared its screen, opens it and drops the stand-in, so
/// that the server's screen shows however the scene was opened.
template <class Manager>
Routine Spawn(Ref<SceneObject> tempCanvas) {
  ShowHubWithoutHeader();
  PrepareIfNeeded(Manager::Instance);
  co_await Until([] { return !Manager::Instance || !Manager::Instance->IsPreparing(); });
  if (const Ref<Manager>& manager = Manager::Instance) manager->TryLoadPreparedFeature(true);
  if (tempCanvas) tempCanvas->Destroy();
}

}  // namespace SceneScreen

}  // namespace mivo
