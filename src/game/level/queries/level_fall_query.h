#pragma once

#include <variant>

#include "game/game.h"

namespace game {

class LevelDropArea;
class LevelItem;
class LevelUndroppableArea;

/// Chooses where an item goes that was let go in the air, or over the body of something else.
namespace LevelFallQuery {

struct Onto {
  Ref<LevelDropArea> area;
  Vector2 point;
};
/// There is no area straight below; this is the nearest floor.
struct TowardsFloor {
  Ref<LevelDropArea> floor;
};
/// Wherever it fell, it would stand in this.
struct Obstructed {
  Ref<LevelUndroppableArea> body;
};
/// The level has no floor.
struct Nowhere {};

using Fall = std::variant<Nowhere, Onto, TowardsFloor, Obstructed>;

/// `body` is the undroppable area that the item was let go over, if any.
Fall ChooseFall(LevelItem& item, Vector2 position, Ref<LevelUndroppableArea> body);

}  // namespace LevelFallQuery

}  // namespace game
