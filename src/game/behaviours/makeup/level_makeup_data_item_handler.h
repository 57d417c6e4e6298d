#pragma once

#include "game/avatars/category_type.h"
#include "game/level/areas/level_consumer_area_base.h"

namespace game {

/// One pan of a palette: the makeup that a brush picks up there.
class LevelMakeupDataItemHandler : public LevelConsumerAreaBase {
  ENGINE_TYPE(LevelMakeupDataItemHandler);

 public:
  CategoryType GetCategoryType() const { return _categoryType; }
  const std::string& GetSkinName() const { return _skinName; }
  Color GetColor() const { return _color; }

 private:
  // Settings
  CategoryType _categoryType = CategoryType::None;
  std::string _skinName;
  Color _color = Color::White();
};

}  // namespace game
