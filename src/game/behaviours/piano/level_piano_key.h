#pragma once

#include "game/behaviours/toggles/level_toggleable_sprite.h"

namespace game {

class LevelDropArea;

/// A key whose two sprites are released and pressed. A tap presses it for a moment; a character on it holds it down.
class LevelPianoKey : public LevelToggleableSprite {
  ENGINE_TYPE(LevelPianoKey);

 public:
  static constexpr float KEY_PUSH_DURATION = 0.3f;

  /// With `KeyIndex`.
  Event<int> OnKeyClickedAction;
  int KeyIndex = 0;

  void OnPointerClick(const PointerEvent& event) override;
  void TurnOnKey(bool turnOffAfter, const PointerEvent& event = {});
  void TurnOffKey() { ShowSpriteAt(0); }

 protected:
  void OnCreate() override;

 private:
  // Settings
  /// May be absent.
  Ref<LevelDropArea> _dropArea;
};

}  // namespace game
