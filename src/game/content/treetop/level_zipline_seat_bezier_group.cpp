/*
 * Registers the four scene objects that mark out one curve.
 */
#include "game/content/treetop/level_zipline_seat_bezier_group.h"

namespace game {

REGISTER_COMPONENT(LevelZiplineSeatBezierGroup, Component, _point1, _handle1, _handle2, _point2);

}  // namespace game
