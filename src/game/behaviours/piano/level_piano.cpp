/*
 * Numbers the keys by their place in the list and passes their presses on as its own event.
 */
#include "game/behaviours/piano/level_piano.h"

#include "game/behaviours/piano/level_piano_key.h"

namespace game {

REGISTER_COMPONENT(LevelPiano, Component, _pianoKeys);

void LevelPiano::OnCreate() {
  for (int i = 0; i < Count(_pianoKeys); ++i) {
    _pianoKeys[i]->KeyIndex = i;
    _pianoKeys[i]->OnKeyClickedAction.Add(this, [this](int keyIndex) { OnKeyClickedAction(keyIndex); });
  }
}

// Throws for an index without a key. A note played here is also reported through
// OnKeyClickedAction, like a tap.
void LevelPiano::PlayNote(int keyIndex) { _pianoKeys.at(keyIndex)->TurnOnKey(true); }

void LevelPiano::TurnOffAllKeys() {
  for (const Ref<LevelPianoKey>& key : _pianoKeys) key->TurnOffKey();
}

}  // namespace game
