#pragma once

#include "game/level/items/level_item.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

class GameSoundPlayer;

/// A soapy sponge: bubbles rise from it, with their sound, while it is dragged.
class LevelSponge : public LevelItem {
  ENGINE_TYPE(LevelSponge);

 public:
  static constexpr std::string_view kBubblesSoundName = "Soap_Sponge_Bubble_Loop";

  /// The bubbles alone, for a character who cleans with it.
  void ParticleSystemSetActive(bool value);

 protected:
  void OnBeginDragInternal(const PointerEvent& event) override;
  void OnEndDragInternal(const PointerEvent& event) override;

 private:
  // Settings
  Ref<ParticleSystem> _particleSystem;
  Ref<GameSoundPlayer> _soundPlayer;
};

}  // namespace game
