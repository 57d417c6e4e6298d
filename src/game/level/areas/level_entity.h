#pragma once

#include "game/game.h"

namespace game {

class LevelAreaBase;
class SortingElement;

/// An owner of areas: an item, a fixture or a plain entity. Each area finds the nearest one at or above it.
class ILevelEntity {
 public:
  virtual ~ILevelEntity() = default;

  virtual SceneObject& GetTransform() const = 0;
  virtual int GetSortingOrder() const = 0;
  virtual Ref<SortingElement> GetSortingElement() const = 0;

  /// Its first area of this class or interface, such as `LevelDropArea`, `LevelSitArea` or `IItemsHolderArea`.
  template <class Area>
  Ref<Area> GetFirstArea() const {
    for (const Ref<LevelAreaBase>& area : MyAreas) {
      if (const Ref<Area> match = area.As<Area>()) return match;
    }
    return nullptr;
  }

  /// Lets everything on its drop areas fall, without any of it landing on them again.
  void ReleaseItemsOnSelf();

  /// The areas add and remove themselves.
  std::vector<Ref<LevelAreaBase>> MyAreas;
};

/// Owns the areas of something that is neither dragged nor touched, such as a table.
class LevelEntity : public Component, public ILevelEntity {
  ENGINE_TYPE(LevelEntity);

 public:
  SceneObject& GetTransform() const override { return GetObject(); }
  int GetSortingOrder() const override;
  Ref<SortingElement> GetSortingElement() const override { return _sortingElement; }

 protected:
  void OnCreate() override;

 private:
  Ref<SortingElement> _sortingElement;
};

/// The order of the object's sorting group, else of its sprite, else 0.
int GetSortingOrderOf(const SceneObject& object);

}  // namespace game
