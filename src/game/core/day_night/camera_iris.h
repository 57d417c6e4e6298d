#pragma once

#include "game/game.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// A sprite over the scene whose colour follows day and night.
class CameraIris : public Component {
  ENGINE_TYPE(CameraIris);

 public:
  /// Takes the colour of the time of day at once.
  void Init();

 private:
  void OnCreate() override;
  Color GetTargetColor() const;

  // Settings
  /// By default the object's own.
  Ref<SpriteRenderer> _spriteRenderer;
  Color _dayColor = Color32{39, 153, 238, 184}.ToColor();
  Color _nightColor = Color32{3, 14, 26, 255}.ToColor();
};

}  // namespace game
