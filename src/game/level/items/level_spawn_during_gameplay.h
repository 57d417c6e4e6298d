#pragma once

namespace game {

/// A component that has work to do at post-init, which one made during play has missed. Whatever spawns it calls this.
class ILevelSpawnDuringGameplay {
 public:
  virtual ~ILevelSpawnDuringGameplay() = default;

  virtual void OnSpawnDuringGameplay() = 0;
};

}  // namespace game
