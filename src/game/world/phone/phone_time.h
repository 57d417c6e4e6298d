#pragma once

#include "engine/tween/tween.h"
#include "game/game.h"

namespace engine {
class Text;
}

namespace game {

/// The clock on the phone's home screen.
class PhoneTime : public Component {
  ENGINE_TYPE(PhoneTime);

 public:
  /// Grows it or shrinks it away.
  Tween Animate(bool value);

 private:
  void OnFrame() override;

  // Settings
  Ref<Text> _text;
};

}  // namespace game
