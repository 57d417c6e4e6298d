#pragma once

#include "engine/render/sprite.h"
#include "game/game.h"

namespace game {

class PDPrefab;

/// The furniture of one category of the maker's menu, in the menu's order. A category without one lists every
/// template of its folder.
class LevelMakerItemCategoryMap : public DataAsset {
  ENGINE_TYPE(LevelMakerItemCategoryMap);

 public:
  std::vector<Ref<PDPrefab>> array;
};

/// Pictures that the maker's menu shows in place of a template's own sprite.
class LevelMakerItemThumbMap : public DataAsset {
  ENGINE_TYPE(LevelMakerItemThumbMap);

 public:
  struct Thumb {
    Ref<PDPrefab> prefab;
    Shared<Sprite> thumb;

    ENGINE_RECORD(Thumb, prefab, thumb);
  };

  std::vector<Thumb> array;
};

}  // namespace game
