#pragma once

#include "game/game.h"

namespace game {

class LevelItem;
class LevelWaterArea;

/// Has a floating item swim to and fro by itself. Draw it facing left.
class LevelWaterAreaSwimItemHandler : public Component {
  ENGINE_TYPE(LevelWaterAreaSwimItemHandler);

 public:
  /// One frame's swim. After a frame without this call, it starts anew from where it is.
  void UpdateSwim(LevelItem& item, const LevelWaterArea& water);

 private:
  void InitSwim();

  std::optional<int> _lastUpdatedFrame;
  bool _isGoingRight = false;
  float _minX = 0;
  float _maxX = 0;
  /// What is left of the rest before it sets off.
  float _delay = 0;
};

}  // namespace game
