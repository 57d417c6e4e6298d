#pragma once

#include "engine/tween/tween.h"
#include "game/level/areas/level_consumer_area_base.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// A puddle on the floor, in one of several shapes. It fades in when it appears, and fades away while a mop is on it.
class LevelPuddle : public LevelConsumerAreaBase {
  ENGINE_TYPE(LevelPuddle);

 public:
  /// Over a second from the present alpha; at the end it drops what lay on it and is gone.
  void FadeOut();
  /// It keeps the alpha that it has reached.
  void PauseFadeOut();

 protected:
  void OnCreate() override;

 private:
  void InitLook();
  void Vanish();

  // Settings
  Ref<SpriteRenderer> _spriteRenderer;
  /// The last one is never chosen.
  std::vector<Shared<Sprite>> _sprites;

  Tween _tweenID;
};

}  // namespace game
