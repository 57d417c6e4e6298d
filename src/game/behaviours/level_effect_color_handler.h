#pragma once

#include "game/game.h"

namespace game {

/// The colour of an item's crumbs, splashes and bursts.
class LevelEffectColorHandler : public Component {
  ENGINE_TYPE(LevelEffectColorHandler);

 public:
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }

 private:
  // Settings
  Color _color = Color::White();
};

}  // namespace game
