#pragma once

#include "game/avatars/category_type.h"
#include "game/behaviours/drag_actions/level_drag_action_item_handler_base.h"

namespace game {

/// A lipstick or the like, which makes up every head that it is dragged over. Its other targets are palettes.
class LevelMakeupDragItemHandler : public LevelDragActionItemHandlerBase<ILevelConsumer> {
  ENGINE_TYPE(LevelMakeupDragItemHandler);

 protected:
  virtual void OnTargetEnterCharacterHead(LevelCharacter& character);
  virtual void OnTargetEnterOtherItem(ILevelConsumer&) {}
  virtual void OnTargetExitCharacterHead(LevelCharacter&) {}
  /// Also for a target of either kind that was destroyed.
  virtual void OnTargetExitOtherItem(Ref<ILevelConsumer>) {}

  // Settings
  CategoryType _categoryType = CategoryType::None;
  std::string _skinName;
  Color _color = Color::White();

 private:
  bool FilterTarget(ILevelConsumer& consumer) override;
  bool PerformDragCondition(ILevelConsumer& consumer) override;
  void OnTargetEnter(ILevelConsumer& target) override;
  void OnTargetExit(Ref<ILevelConsumer> target, ExitReasonType reason) override;
};

}  // namespace game
