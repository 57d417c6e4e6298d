#pragma once

#include "game/core/interaction/stationary_interactable_item.h"
#include "game/level/areas/level_entity.h"

namespace engine {
class SortingGroup;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// A fixture of a level: it can be touched and can own areas, but is never picked up.
class LevelStationaryItem : public StationaryInteractableItem, public ILevelEntity {
  ENGINE_TYPE(LevelStationaryItem);

 public:
  SceneObject& GetTransform() const override { return GetObject(); }
  int GetSortingOrder() const override;
  Ref<SortingElement> GetSortingElement() const override { return _sortingElement; }

 protected:
  void OnCreate() override;

  /// The object's own, if it has them.
  Ref<SortingGroup> _sortingGroup;
  Ref<SpriteRenderer> _spriteRenderer;

 private:
  Ref<SortingElement> _sortingElement;
};

}  // namespace game
