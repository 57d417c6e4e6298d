#pragma once

#include "game/game.h"

namespace game {

/// The kinds of point on a hoop that a shot aims at.
ENGINE_ENUM(TargetType, None = 0,
            /// The middle of the ring, which a basket passes.
            ScoreMiddle = 1,
            /// A point on the backboard.
            Square = 2, Ring = 3,
            /// A point in any floor area of the hoop, or only in those below it.
            GroundAll = 4, GroundBottom = 5,
            /// Where a ball falls through after a basket.
            FallPostScore = 6);

namespace TargetTypeExtensionMethods {
constexpr bool IsGround(TargetType type) { return type == TargetType::GroundAll || type == TargetType::GroundBottom; }
}  // namespace TargetTypeExtensionMethods

}  // namespace game
