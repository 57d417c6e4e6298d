#pragma once

#include "game/game.h"

namespace game {

/// Switches the objects or components that belong to one look of a foldable: on exactly when `isShown`.
template <class T>
void ShowOnlyWhen(const std::vector<Ref<T>>& parts, bool isShown) {
  for (const Ref<T>& part : parts) {
    if (!part) continue;
    if constexpr (std::is_same_v<T, SceneObject>) {
      part->SetActive(isShown);
    } else {
      part->SetEnabled(isShown);
    }
  }
}

}  // namespace game
