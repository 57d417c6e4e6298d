/*
 * Turns taps, and characters set down on the key or lifted off it, into presses and releases. Both
 * kinds of press go through TurnOnKey, so both are reported with KeyIndex.
 */
#include "game/behaviours/piano/level_piano_key.h"

#include "game/level/areas/level_drop_area.h"
#include "game/level/items/level_item.h"

namespace game {

REGISTER_COMPONENT(LevelPianoKey, LevelToggleableSprite, _dropArea);

void LevelPianoKey::OnCreate() {
  LevelToggleableSprite::OnCreate();
  if (!_dropArea) return;
  _dropArea->OnItemBeginDropAction.Add(this, [this](LevelItem& item) {
    if (item.IsCharacter()) TurnOnKey(false);
  });
  _dropArea->OnItemPickUpAction.Add(this, [this](LevelItem& item) {
    if (item.IsCharacter()) TurnOffKey();
  });
}

void LevelPianoKey::OnPointerClick(const PointerEvent& event) {
  // A click that ends a drag does not count as a tap.
  if (!event.dragging) TurnOnKey(true, event);
}

void LevelPianoKey::TurnOnKey(bool turnOffAfter, const PointerEvent& event) {
  LevelToggleableSprite::OnPointerClick(event);
  OnKeyClickedAction(KeyIndex);
  // A tap is released after 0.3 seconds; a character's press passes false and lasts until the
  // pick-up.
  if (turnOffAfter) Tween::After(this, KEY_PUSH_DURATION, &LevelPianoKey::TurnOffKey);
}

}  // namespace game
