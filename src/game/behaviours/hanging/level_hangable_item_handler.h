#pragma once

#include "game/game.h"

namespace game {

class ILevelConsumer;
class LevelHangHandler;
class LevelItem;

/// Lets the item beside it, of whatever class, be hung on a hook.
class LevelHangableItemHandler : public Component {
  ENGINE_TYPE(LevelHangableItemHandler);

 private:
  void OnCreate() override;
  void TryHang(ILevelConsumer& consumer, bool& didInteract);
  void FoldIfLoose();

  // Settings
  Ref<LevelHangHandler> _hangHandler;

  Ref<LevelItem> _levelItem;
};

}  // namespace game
