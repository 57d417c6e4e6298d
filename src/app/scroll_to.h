#pragma once

namespace engine {
class SceneObject;
}

namespace app {

/// Brings the object as near to the middle as the ends allow: of the scroll views that hold it, or else of the game's
/// camera.
void ScrollTo(const engine::SceneObject& object);

}  // namespace app
