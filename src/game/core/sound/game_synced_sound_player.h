#pragma once

#include "game/core/sound/game_sound_player.h"

namespace game {

/// Starts in step with the first player of its link id that is already playing, like the instruments of a band.
class GameSyncedSoundPlayer : public GameSoundPlayer {
  ENGINE_TYPE(GameSyncedSoundPlayer);

 private:
  void OnActivate() override;
  void OnDeactivate() override { RemoveFirst(All[_linkId], this); }
  void OnPlay() override;

  static inline PerRun<OrderedMap<std::string, std::vector<Ref<GameSyncedSoundPlayer>>>> All;

  // Settings
  std::string _linkId;
};

}  // namespace game
