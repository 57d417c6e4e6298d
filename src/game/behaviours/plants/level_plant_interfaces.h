#pragma once

#include "game/game.h"

namespace game {

class LevelPlantPot;

/// What a watering can makes grow.
class ILevelPlant {
 public:
  virtual ~ILevelPlant() = default;

  virtual bool DidGrowComplete() const = 0;
  /// Whether it grew a step.
  virtual bool TryIncrementPlant() = 0;
  /// Gives the seconds that the sound of the last step takes, or 0 when it has none.
  virtual float PlayIncrementSound() { return 0; }
  virtual void SetPlantPot(LevelPlantPot&) {}
};

/// A consumer that a watering can is held over.
class ILevelPlantWateringTarget {
 public:
  virtual ~ILevelPlantWateringTarget() = default;

  virtual Ref<ILevelPlant> GetPlant() = 0;
};

}  // namespace game
