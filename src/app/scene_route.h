#pragma once

#include <string_view>

namespace app {

/// Begins the move to a scene that exists, by the road that the game itself takes there.
void GoToScene(std::string_view name);
/// The framework's screens that load over the current scene.
bool IsOverlayScene(std::string_view name);
/// While the loading screen swallows touches.
bool IsLoadingScreenShown();

}  // namespace app
