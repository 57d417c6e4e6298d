#pragma once

#include "game/core/sound/game_sound_hub.h"

namespace game {

/// A place where a hub's sound is heard. It links to the hub that has its id when it starts.
class GameSoundHubSpeakerBase : public Component {
  ENGINE_TYPE(GameSoundHubSpeakerBase);

 public:
  /// The enabled ones, by link id.
  static inline PerRun<OrderedMap<std::string, std::vector<Ref<GameSoundHubSpeakerBase>>>> All;

 protected:
  void OnActivate() override { All[_linkId].emplace_back(this); }
  void OnDeactivate() override { RemoveFromGroup(All, _linkId, this); }
  void OnStart() override;

  /// When the hub starts or stops.
  virtual void PerformLinkAction(GameSoundHub& hub, GameSoundHub::ParameterType parameter) = 0;
  /// What a tap on the speaker is passed on to, if anything.
  Ref<ISoundHubTarget> GetSoundHubTarget() const { return _soundHubTarget; }

 private:
  // Settings
  std::string _linkId;

  Ref<ISoundHubTarget> _soundHubTarget;
};

}  // namespace game
