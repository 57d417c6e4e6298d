#pragma once

#include "game/core/sound/game_sound_player.h"

namespace game {

/// Starts in step with the first player of its link id that is already playing, like the instruments of a band.
class GameSyncedSoundPlayer : public GameSoundPlayer {
  ENGINE_TYPE(GameSyncedSoundPlayer);

 public:
  /// The enabled ones, by link id.
  static inline PerRun<OrderedMap<std::string, std::vector<Ref<GameSyncedSoundPlayer>>>> All;

 private:
  void OnActivate() override;
  void OnDeactivate() override { RemoveFromGroup(All, _linkId, this); }
  void OnPlay() override;

  // Settings
  std::string _linkId;
};

}  // namespace game
