#pragma once

#include "game/content/props/level_sparkling_items.h"

namespace game {

class GameSoundPlayer;

/// A soapy sponge: bubbles rise from it, with their sound, while it is dragged.
class LevelSponge : public LevelEmittingWhileDraggedItem {
  ENGINE_TYPE(LevelSponge);

 public:
  static constexpr std::string_view kBubblesSoundName = "Soap_Sponge_Bubble_Loop";

 protected:
  void OnBeginDragInternal(const PointerEvent& event) override;
  void OnEndDragInternal(const PointerEvent& event) override;

 private:
  // Settings
  Ref<GameSoundPlayer> _soundPlayer;
};

}  // namespace game
