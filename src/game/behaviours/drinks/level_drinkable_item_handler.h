#pragma once

#include "game/behaviours/drag_actions/level_drag_action_item_handler_base.h"
#include "game/behaviours/drinks/level_drink_dispenser_liquid.h"

namespace game {

class LevelDrinkableItemHandler;

/// A consumer other than a character that can be given a drink.
class ILevelDrinker {
 public:
  virtual ~ILevelDrinker() = default;

  virtual bool TryDrink(LevelDrinkableItemHandler& drink) = 0;
  virtual SceneObject& GetMouthTransform() const = 0;
};

/// Makes the item on its object a drink that never runs out. It is a consumer only so that what pours can find it.
class LevelDrinkableItemHandler : public LevelDragActionItemHandlerBase<LevelDrinkDispenserLiquid>,
                                  public ILevelConsumer {
  ENGINE_TYPE(LevelDrinkableItemHandler);

 public:
  virtual bool CanBeDrinked() const { return true; }

  Ref<ILevelEntity> GetEntity() const override;
  SceneObject& GetTransform() const override { return GetObject(); }
  const Shared<GameShape>& GetGameShape() const override;
  Ref<SortingElement> GetSortingElement() const override;

 protected:
  // An override calls these.
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

  bool IsValidTarget(LevelDrinkDispenserLiquid&) override { return false; }
  void OnTargetEnter(LevelDrinkDispenserLiquid&) override {}

  virtual void OnItemLand() {}
  /// A character has tilted it, for a sip of that many seconds.
  virtual void OnBeginSip(float /*duration*/) {}
  virtual void TryDropInteractionWithCharacter(LevelCharacter& character, bool& didInteract);
  virtual void TryDropInteraction(ILevelConsumer& consumer, bool& didInteract);
};

}  // namespace game
