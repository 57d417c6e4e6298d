#include "app/scene_route.h"

#include "engine/scene/scene.h"

namespace app {

void GoToScene(std::string_view name) { engine::Scenes::Load(name); }

}  // namespace app
