#pragma once

#include "game/game.h"

namespace game {

/// A component that has work to do at post-init, which one made during play has missed. Whatever spawns it calls this.
class ILevelSpawnDuringGameplay {
 public:
  virtual ~ILevelSpawnDuringGameplay() = default;

  virtual void OnSpawnDuringGameplay() = 0;
};

/// Tells the first such component of a new object, if it has one.
inline void NotifySpawnDuringGameplay(const SceneObject& spawned) {
  if (const auto listener = spawned.GetComponent<ILevelSpawnDuringGameplay>()) listener->OnSpawnDuringGameplay();
}

}  // namespace game
