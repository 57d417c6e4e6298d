#pragma once

#include "game/level/areas/level_consumer_area_base.h"

namespace game {

/// A scanner or the like: it tells when a dragged item comes over it and when that leaves.
class LevelDragActionArea : public LevelConsumerAreaBase {
  ENGINE_TYPE(LevelDragActionArea);

 public:
  ENGINE_NESTED_ENUM(ExitReasonType, None, WhileDrag, EndDrag, AreaDisabled, CurrentlyDraggingItemsListIsEmpty);

  Event<LevelItem&> OnItemEnterAction;
  Event<LevelItem&, ExitReasonType> OnItemExitAction;

  /// An item that it refuses goes unnoticed.
  void SetFilter(std::function<bool(LevelItem&)> filter) { _filter = std::move(filter); }

 protected:
  void OnCreate() override;
  void OnDeactivate() override;

 private:
  void OnFrame() override;
  void Track(LevelItem& item);
  void Exit(Ref<LevelItem> item, ExitReasonType reason);
  void ExitAll(ExitReasonType reason);

  std::function<bool(LevelItem&)> _filter;
  std::vector<Ref<LevelItem>> _currentItems;
};

}  // namespace game
