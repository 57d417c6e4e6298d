#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/core/persistence/pd_prefab_reference.h"
#include "game/level/areas/level_consumer_area_base.h"

namespace engine {
class SkeletonRenderer;
class Skin;
}  // namespace engine

namespace game {

class GameSoundPlayer;
class LevelBakingMachine;
class LevelDropArea;

ENGINE_ENUM(BaseType, None, Base1, Base2, Base3);
ENGINE_ENUM(TopType, None, Top1, Top2, Top3);

/// What the machine bakes for each pair of a topping and a base.
class LevelBakingMachineData : public DataAsset {
  ENGINE_TYPE(LevelBakingMachineData);

 public:
  struct Item {
    TopType topType = TopType::None;
    BaseType baseType = BaseType::None;
    PDPrefabReference prefabReference;
    ENGINE_RECORD(Item, topType, baseType, prefabReference);
  };

  std::vector<Item> items;
};

/// A lit button on the machine, drawn by the machine's skeleton. Only a lit one takes a press.
class LevelBakingMachineButtonBase : public Component, public IPointerDownHandler, public IPointerClickHandler {
  ENGINE_TYPE(LevelBakingMachineButtonBase);

 public:
  ENGINE_NESTED_ENUM(StateType, None, Normal, Pressed, Disabled);

  void Init(LevelBakingMachine& machine) { _machine = machine; }
  StateType GetStateType() const { return _currentStateType; }
  void SetState(StateType state) { _currentStateType = state; }
  /// The skins of its looks begin with this.
  std::string GetAnimationsNamePrefix() const { return "Button_" + std::to_string(_index); }

  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent&) override {}

 protected:
  virtual void PlayClickSound();
  virtual void OnClickInternal(const PointerEvent& event) = 0;

  Ref<LevelBakingMachine> _machine;

 private:
  // Settings
  int _index = 0;
  std::string _clickSoundName;

  StateType _currentStateType = StateType::None;
};

class LevelBakingMachineTopTypeButton : public LevelBakingMachineButtonBase {
  ENGINE_TYPE(LevelBakingMachineTopTypeButton);

 protected:
  void OnClickInternal(const PointerEvent& event) override;

 private:
  // Settings
  TopType _topType = TopType::None;
};

class LevelBakingMachineBaseTypeButton : public LevelBakingMachineButtonBase {
  ENGINE_TYPE(LevelBakingMachineBaseTypeButton);

 protected:
  void OnClickInternal(const PointerEvent& event) override;

 private:
  // Settings
  BaseType _baseType = BaseType::None;
};

/// The machine's mouth: food let go over it is drawn in.
class LevelBakingMachineFoodEntryArea : public LevelConsumerAreaBase {
  ENGINE_TYPE(LevelBakingMachineFoodEntryArea);

 public:
  void Init(LevelBakingMachine& machine) { _machine = machine; }
  bool TryLevelItemDropInteraction(LevelItem& item) override;

 private:
  Ref<LevelBakingMachine> _machine;
};

/// A cake machine. Fed a piece of food, it lights its topping buttons, then its base buttons, and bakes what its table
/// gives for the two choices, in the colour of the food. Nothing of it is saved.
class LevelBakingMachine : public Component {
  ENGINE_TYPE(LevelBakingMachine);

 public:
  ENGINE_NESTED_ENUM(ProgressType, None, Idle, ChooseTop, ChooseBase, Completed);

  static constexpr std::string_view BUTTON_ON_SUFFIX = "_On";
  static constexpr std::string_view BUTTON_OFF_SUFFIX = "_Off";
  static constexpr std::string_view BUTTON_SELECTED_SUFFIX = "_Selected";

  ProgressType GetProgressType() const { return _progressType; }
  void ProcessItem(LevelItem& food);
  void ProcessProgress();
  void ChooseTopType(TopType topType);
  void ChooseBaseType(BaseType baseType);
  void CreateOutcome(Color color);
  void AddSkin(std::string_view skinName);
  void RefreshSkeletonAnimation();

 private:
  void OnCreate() override;
  void Init();
  void AdvanceProgress();
  void ResetSkin(std::string name);
  void SpawnOutcome(const PDPrefabReference& product, Color color);
  void ReturnToIdle();

  // Settings
  Shared<LevelBakingMachineData> _data;
  Ref<LevelBakingMachineFoodEntryArea> _foodEntryArea;
  Ref<LevelDropArea> _outcomeDropArea;
  Ref<SkeletonRenderer> _skeletonAnimation;
  std::string _outcomeSoundName = "Cake_Machine_Z1B4L1_Preview";
  std::string _dropSoundName = "Baking_Machine_Z1B4L1_food_drop";
  Ref<GameSoundPlayer> _soundPlayer;
  std::vector<Ref<LevelBakingMachineBaseTypeButton>> _baseTypeButtons;
  std::vector<Ref<LevelBakingMachineTopTypeButton>> _topTypeButtons;

  TopType _topType = TopType::None;
  BaseType _baseType = BaseType::None;
  ProgressType _progressType = ProgressType::Idle;
  Color _color = Color::White();
  std::map<std::pair<BaseType, TopType>, LevelBakingMachineData::Item> _hashedData;
  Shared<Skin> _skin;
};

}  // namespace game
