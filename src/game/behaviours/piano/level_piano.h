#pragma once

#include "game/game.h"

namespace game {

class LevelPianoKey;

/// A keyboard, which numbers its keys from 0 and reports their presses.
class LevelPiano : public Component {
  ENGINE_TYPE(LevelPiano);

 public:
  Event<int> OnKeyClickedAction;

  void PlayNote(int keyIndex);
  void TurnOffAllKeys();

 private:
  void OnCreate() override;

  // Settings
  std::vector<Ref<LevelPianoKey>> _pianoKeys;
};

}  // namespace game
