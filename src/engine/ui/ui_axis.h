#pragma once

namespace engine {

/// A direction of the UI. It indexes a `Vector2`.
enum UiAxis { kHorizontal, kVertical };

inline constexpr UiAxis kUiAxes[] = {kHorizontal, kVertical};

}  // namespace engine
