#pragma once

#include "engine/tween/tween.h"
#include "game/behaviours/drinks/level_drinkable_item_handler.h"
#include "game/core/persistence/has_persistent_data.h"

namespace game {

/// A cup. A tap or a bottle fills it with a coloured liquid, and a sip empties it.
class LevelDrinkableWithFillItemHandler : public LevelDrinkableItemHandler, public IHasPersistentData {
  ENGINE_TYPE(LevelDrinkableWithFillItemHandler);

 public:
  static constexpr float GENERAL_FILLING_TIME = 0.6f;
  /// The enabled ones.
  static inline PerRun<std::vector<Ref<LevelDrinkableWithFillItemHandler>>> List;

  Event<LevelDrinkableWithFillItemHandler&> OnFillingTweenStartAction;
  Event<LevelDrinkableWithFillItemHandler&> OnFillingTweenCompleteAction;
  Event<LevelDrinkableWithFillItemHandler&> OnEmptyingTweenStartAction;
  Event<LevelDrinkableWithFillItemHandler&> OnEmptyingTweenCompleteAction;

  /// Whether the liquid shows: from the start of a fill to the end of an emptying.
  bool IsFull() const { return _liquid->IsActiveSelf(); }
  /// The same, but only until an emptying starts. This is what is saved.
  bool HasDrinkLeft() const { return _isFull; }
  bool CanBeDrinked() const override { return _isFull; }
  Color GetLiquidColor() const { return _liquidColor; }
  void SetLiquidColor(Color color);

  /// The usual fill, unless it is full.
  void FillIfEmpty(Color color);
  virtual void PlayFillingTween(float duration, Color color, Callback<> onFinish = {});
  virtual void PlayEmptyingTween(float duration);
  void SnapToState(bool isFull);
  virtual float GetEmptyLiquidYPosition() const;

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  // An override calls these.
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  virtual void OnFillingTweenStart() { OnFillingTweenStartAction(*this); }
  virtual void OnFillingTweenComplete() { OnFillingTweenCompleteAction(*this); }
  virtual void OnEmptyingTweenStart() { OnEmptyingTweenStartAction(*this); }
  virtual void OnEmptyingTweenComplete() { OnEmptyingTweenCompleteAction(*this); }

  bool IsValidTarget(LevelDrinkDispenserLiquid& liquid) override { return liquid.IsActiveAndEnabled(); }
  void OnTargetEnter(LevelDrinkDispenserLiquid& liquid) override { FillIfEmpty(liquid.GetColor()); }
  void OnItemLand() override { TryActionOnce(); }
  void OnBeginSip(float duration) override { PlayEmptyingTween(duration); }
  void TryDropInteractionWithCharacter(LevelCharacter& character, bool& didInteract) override;

 private:
  // Settings
  /// Placed as it is when the cup is full. Draw it white: it is tinted.
  Ref<SceneObject> _liquid;
  bool _startFull = false;
  /// The liquid then rises all the way from height 0, and not just from below the rim.
  bool _isTransparent = false;

  std::optional<Vector2> _fullPosition;
  bool _isFull = false;
  Color _liquidColor = Color::White();
  Tween _flow;
};

}  // namespace game
