#pragma once

#include "game/game.h"

namespace game {

/// Skips the objects that are missing.
inline void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool isActive) {
  for (const Ref<SceneObject>& object : objects) {
    if (object) object->SetActive(isActive);
  }
}

}  // namespace game
