#pragma once

#include "engine/input/pointer_event.h"
#include "engine/render/sortable.h"
#include "game/game.h"

namespace engine {
class Renderer;
class SortingGroup;
}  // namespace engine

namespace game {

class DragDropItemBase;

/// What everything that can be dragged in a furnished room shares: in maker mode, the bin follows its drags.
class LevelMakerItemSharedBehavior : public Component {
  ENGINE_TYPE(LevelMakerItemSharedBehavior);

 public:
  Ref<DragDropItemBase> GetItem() const { return _item; }

  /// Sets down the level items that stand on it, in the middle of the view, to fall into place when maker mode ends.
  void OnThrowingToTrashBin();
  void SetSortingLayerName(SortingLayer layer);
  Bounds GetBounds() const;

 private:
  void OnCreate() override;
  void OnBeginDrag(DragDropItemBase& item, const PointerEvent& event);
  void OnEndDrag(DragDropItemBase& item, const PointerEvent& event);

  Ref<DragDropItemBase> _item;
  Ref<SortingGroup> _targetSortingGroup;
  Ref<Renderer> _targetRenderer;
};

}  // namespace game
