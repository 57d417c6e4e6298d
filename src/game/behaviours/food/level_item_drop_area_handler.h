#pragma once

#include "game/game.h"

namespace game {

class LevelDropArea;
class LevelItem;

/// The base of an add-on to an item that carries others, such as a pan. It keeps the list of what lies in it.
class LevelItemDropAreaHandler : public Component {
  ENGINE_TYPE(LevelItemDropAreaHandler);

 protected:
  // An override calls these.
  void OnCreate() override;
  /// Lists what the carrier already holds, without the hooks below.
  virtual void OnLevelPostInit();

  virtual void OnItemDropInsideMyDropAreaInternal(LevelItem&) {}
  virtual void OnItemPickUpFropMyDropAreaInternal(LevelItem&) {}
  // About the carrier itself.
  virtual void OnBeginDrag() {}
  virtual void OnEndLand(Ref<LevelDropArea>) {}

  /// In the order in which they came.
  const std::vector<Ref<LevelItem>>& GetItemsInsideDropArea();

 private:
  void OnItemEndDrop(LevelItem& item);
  void OnItemPickUp(LevelItem& item);

  // Settings
  /// The first below the object, unless it is set.
  Ref<LevelDropArea> _dropArea;

  std::vector<Ref<LevelItem>> _itemsInsideDropArea;
};

}  // namespace game
