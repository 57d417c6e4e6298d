#pragma once

#include "game/core/sound/game_sound_player.h"

namespace game {

/// One sound that is heard through the speakers of its link id, as loud as the one nearest to the camera.
class GameSoundHub : public GameSoundPlayer {
  ENGINE_TYPE(GameSoundHub);

 public:
  ENGINE_NESTED_ENUM(ParameterType, None, On, Off);

  /// The hub that was enabled last, by link id.
  static inline PerRun<OrderedMap<std::string, Ref<GameSoundHub>>> All;

  /// When it starts and stops.
  Event<GameSoundHub&, ParameterType> OnLinkAction;

 private:
  void OnActivate() override;
  void OnDeactivate() override { All.Remove(_linkId); }
  void OnPlay() override { OnLinkAction(*this, ParameterType::On); }
  void OnStop() override { OnLinkAction(*this, ParameterType::Off); }
  float GetVolumeFactorForDistance(Vector2 cameraPosition, Vector2 sourcePosition) const override;

  // Settings
  /// Whether the hub is a speaker itself.
  bool _considerSelfForVolumeFactor = false;
  std::string _linkId;
};

/// Something on a hub's object that reacts when one of the speakers is tapped.
class ISoundHubTarget {
 public:
  virtual ~ISoundHubTarget() = default;
  virtual void PerformRemoteClick() = 0;
};

}  // namespace game
