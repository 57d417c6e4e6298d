#pragma once

#include "game/game.h"

namespace game {

class LevelDropArea;
class LevelItem;

/// A cup that can be eaten from while a scoop or other food is in it.
class LevelIceCreamCupItemHandler : public Component {
  ENGINE_TYPE(LevelIceCreamCupItemHandler);

 public:
  void CheckIfIsEatableOnSceneStart();

 private:
  void OnCreate() override;
  void OnItemEndDrop(LevelItem& item);
  void OnItemPickUp(LevelItem& item);
  void StopBeingEatable();

  // Settings
  /// The inside of the cup.
  Ref<LevelDropArea> _dropArea;
};

}  // namespace game
