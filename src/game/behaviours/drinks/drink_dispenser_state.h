#pragma once

#include "game/core/persistence/has_persistent_data.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class GameSoundPlayer;
class LevelDrinkDispenserLiquid;

/// What the fixed and the portable dispenser share: a stream that is open or shut.
class DrinkDispenserState {
 public:
  /// After each tap, and after a restore.
  Event<bool> OnSyncStateAction;

  virtual ~DrinkDispenserState() = default;

  bool IsOpen() const { return _isOpen; }
  virtual void SyncState();

 protected:
  void Toggle();
  void RestoreState(const PersistentData& allData);

  // Settings. The first three must agree to begin with.
  bool _isOpen = false;
  Ref<LevelDrinkDispenserLiquid> _liquid;
  /// A looping stream whose emission is switched.
  Ref<ParticleSystem> _particleSystem;
  /// It saves the loop itself.
  Ref<GameSoundPlayer> _soundPlayer;
  std::string _loopSound;
};

}  // namespace game
