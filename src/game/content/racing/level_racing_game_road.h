#pragma once

#include "game/game.h"

namespace engine {
class Material;
}

namespace game {

class Flat3DPlane;

/// The racing game's road. It never moves: its texture scrolls down it, on copies of its own.
class LevelRacingGameRoad : public Component {
  ENGINE_TYPE(LevelRacingGameRoad);

 public:
  void Init();
  void UpdateGame(float deltaTime, float speed);

 private:
  Ref<Flat3DPlane> _flat3DPlance;
  Shared<Material> _material;
};

}  // namespace game
