#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/core/persistence/pd_prefab_reference.h"

namespace engine {
class Animation;
class SkeletonRenderer;
class Skin;
}  // namespace engine

namespace game {

class LevelDoor;
class LevelDropArea;
class LevelSpawn;
class LevelSpawner;

/// A waffle iron with a lid and a button for each kind of waffle. A press shuts the lid, bakes for a moment, and the
/// waffle hops onto the pile on the plate. The lid stays as it is while the iron works.
class LevelWaffleMachine : public Component {
  ENGINE_TYPE(LevelWaffleMachine);

 public:
  static constexpr float BAKING_SECONDS = 1.8f;
  static constexpr int MAX_WAFFLES = 20;
  /// Drop areas of the plate and the waffles on it. A waffle that comes to a taller pile topples it.
  static constexpr int MAX_STACK_AREAS = 3;
  static constexpr int BUTTONS = 3;

  void CreateWaffle(int index);
  Ref<LevelSpawn> GetPrefabToSpawn(int index) const;

  bool IsWorking() const { return _isWorking; }

 private:
  void OnCreate() override;
  void Init();
  void RefreshSkeletonAnimation();
  void FindAllSkins();
  void RemoveSkin(const Shared<const Skin>& skin);
  Shared<const Skin> GetPressedButtonSkin(int index) const;
  bool OnCanOpenDoorOverrideBehaviour() const { return !_isWorking; }
  void OnDoorChangeState(bool isOpen);
  void PlayLidAnimation(bool isOpening);
  void PlaySounds() const;
  void SpawnWaffle(int index);
  void FinishWorking(int index);

  // Settings
  Ref<LevelDropArea> _dropArea;
  Ref<LevelDoor> _door;
  Ref<SceneObject> _spawnPoint;
  /// One for each button, in the buttons' order.
  std::vector<PDPrefabReference> _waffles;
  Ref<LevelSpawner> _spawner;
  std::string _workingSoundName;
  std::string _buttonsSoundName;
  Ref<SkeletonRenderer> _skeletonAnimation;
  /// Open and closed.
  std::vector<std::string> _idleAnimationsNames;
  std::string _workingAnimationName;
  /// Opening and closing.
  std::vector<std::string> _dynamicAnimationsNames;

  Shared<const Animation> _workingAnimation;
  Shared<const Animation> _idleCloseAnimation;
  Shared<const Animation> _idleOpenAnimation;
  Shared<const Animation> _closeAnimation;
  Shared<const Animation> _openAnimation;
  bool _isWorking = false;
  Shared<Skin> _skin;
  /// How each button looks while it is lit.
  std::array<Shared<const Skin>, BUTTONS> _pressedButtonsSkins;
};

/// One of a waffle iron's buttons.
class LevelWaffleMachineButton : public Component, public IPointerClickHandler {
  ENGINE_TYPE(LevelWaffleMachineButton);

 public:
  void OnPointerClick(const PointerEvent& event) override;

 private:
  // Settings
  Ref<LevelWaffleMachine> _waffleMachine;
  /// From 0.
  int index = 0;
};

}  // namespace game
