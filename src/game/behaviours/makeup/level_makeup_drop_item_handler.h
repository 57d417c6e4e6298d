#pragma once

#include "game/avatars/category_type.h"

namespace game {

class LevelCharacter;

/// A pot of face paint, which is used up on the character that it is dropped on.
class LevelMakeupDropItemHandler : public Component {
  ENGINE_TYPE(LevelMakeupDropItemHandler);

 private:
  void OnCreate() override;
  void TryDropInteractionWithCharacter(LevelCharacter& character, bool& didInteract);

  // Settings
  CategoryType _categoryType = CategoryType::None;
  std::string _skinName;
  Color _color = Color::White();
};

}  // namespace game
