#pragma once

#include "game/game.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

class LevelCharacter;
class LevelCharactersRandomizer;
class LevelPaintableArea;

/// The classroom's board, which each teacher who comes in wipes and fills with a lesson of their own.
class LevelClassroomBoard : public Component {
  ENGINE_TYPE(LevelClassroomBoard);

 public:
  void OnCharacterInit(const std::vector<Ref<LevelCharacter>>& characters);

 private:
  void OnCreate() override;

  // Settings
  Ref<LevelCharactersRandomizer> _cahractersRandomizer;
  Ref<LevelPaintableArea> _paintableArea;
  /// Each lesson is drawn as a sprite, whose picture the board takes.
  std::vector<Shared<Sprite>> _textures;

  /// The lesson of each teacher, by avatar.
  OrderedMap<int, int> _indexByID{{100128, 0}, {100126, 1}, {100127, 2}};
};

}  // namespace game
