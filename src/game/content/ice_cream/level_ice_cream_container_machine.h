#pragma once

#include "game/game.h"

namespace engine {
class Animation;
class SkeletonRenderer;
}  // namespace engine

namespace game {

class LevelButton;
class LevelCustomIceCreamContainerItemHandler;
class LevelDropArea;
class LevelEatableItemHandler;
class LevelItem;

/// The parlour machine. A tub set on it with a fruit or a sweet inside lights its button; pressed, the machine works
/// for a while and leaves the tub full of scoops of the food's colour, with the topping that lay beside it on top.
class LevelIceCreamContainerMachine : public Component {
  ENGINE_TYPE(LevelIceCreamContainerMachine);

 public:
  static constexpr float WORKING_DELAY_SECONDS = 0.3f;
  static constexpr float FILL_SECONDS = 2.3f;
  static constexpr float FINISH_SECONDS = 0.5f;

  /// Data binds the machine's button to this.
  void CreateIceCream();
  void FinishMachineProcess();

  bool IsWorking() const { return _isWorking; }

 private:
  void OnCreate() override;
  void OnLevelPostInit();
  void OnItemBeginDrop(LevelDropArea& area, LevelItem& item);
  void OnItemPickUp(LevelDropArea& area, LevelItem& item);
  void ScanForIngredients(SceneObject& scanned);
  void FillContainer();

  // Settings
  Ref<LevelDropArea> _levelDropArea;
  Ref<SkeletonRenderer> _skeletonAnimation;
  std::string _workingSoundName;
  Ref<LevelButton> _button;
  Ref<SceneObject> _blocker;
  /// Idle off, idle on and working.
  std::vector<std::string> _animationsNames;

  Ref<LevelCustomIceCreamContainerItemHandler> _container;
  Ref<LevelEatableItemHandler> _currentFood;
  std::string _topping;
  std::string _toppingPrefabReference;
  Shared<const Animation> _idleOffAnimation;
  Shared<const Animation> _idleOnAnimation;
  Shared<const Animation> _workingAnimation;
  bool _isWorking = false;
};

}  // namespace game
