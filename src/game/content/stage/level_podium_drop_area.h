#pragma once

#include "game/level/areas/level_drop_area.h"

namespace engine {
class BoneFollower;
class ParticleSystem;
}  // namespace engine

namespace game {

class GameSoundPlayer;

/// The winners' podium: a character on it holding the golden trophy makes the crowd cheer, with confetti flying until
/// the cheering ends.
class LevelPodiumDropArea : public LevelDropArea {
  ENGINE_TYPE(LevelPodiumDropArea);

 public:
  void PlayCheers();
  /// True, and cheers, when that hand holds a trophy and the crowd is quiet.
  bool BoneFollowerCheck(Ref<BoneFollower> hand);

  void OnItemEndDrop(LevelItem& item) override;

 private:
  Routine PlayParticles();

  // Settings
  Ref<GameSoundPlayer> _soundPlayer;
  /// The confetti.
  Ref<ParticleSystem> _particleSystem;

  RoutineHandle _confetti;
};

}  // namespace game
