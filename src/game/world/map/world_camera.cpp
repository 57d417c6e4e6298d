/*
 * Gives the map's rectangle to the base camera as its bounds.
 */
#include "game/world/map/world_camera.h"

#include "engine/ui/rect_transform.h"

namespace game {

REGISTER_COMPONENT(WorldCamera, GameCamera, _area);

void WorldCamera::Init() { SetBounds(*_area); }

}  // namespace game
