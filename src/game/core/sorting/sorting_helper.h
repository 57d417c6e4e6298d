#pragma once

#include "game/game.h"

/// An object's depth as one number, the greater being nearer to the viewer. Its decimal digits are two for the order of
/// the outermost sorting group, three for how low that group stands on the screen, and one for each group inside it
/// and for the object's renderer.
namespace game::SortingHelper {

inline constexpr int64_t ROOT_ORDER = 100'000'000'000'000'000;
inline constexpr int Y_RANGE = 1000;
inline constexpr int SORTING_RANGE = 10;

int64_t CalculateSortingOrder(const SceneObject& object);
/// The order's and the height's digits. A negative order is returned as it is.
int64_t GetRootSortingOrder(int64_t sortingOrder, const SceneObject& object);
/// The height's digits alone.
int64_t GetYPositionValue(const SceneObject& object);
/// 0 at the top of the view and 1 at its bottom, were the camera at the object's x.
float GetFlippedNormalizedYPosition(const SceneObject& object);

}  // namespace game::SortingHelper
