#pragma once

#include "game/level/items/handlers/level_simple_item_handler_consumer_base.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// An outcome that wants to know what it was made of.
class ILevelRecipeItemTarget {
 public:
  virtual ~ILevelRecipeItemTarget() = default;

  virtual void OnCreatedByRecipe(LevelItem& lying, LevelItem& dropped) = 0;
};

/// An ingredient. Dropped on another, the two become what the recipes list for the pair.
class LevelRecipeItemHandler : public LevelSimpleItemHandlerConsumerBase {
  ENGINE_TYPE(LevelRecipeItemHandler);

 public:
  /// The outcome appears where the other one is. False when it is no item, and both then stay.
  bool ApplyRecipe(LevelRecipeItemHandler& other, const std::string& outcomePrefabGuid);

 private:
  void OnCreate() override;
  void TryDropInteraction(ILevelConsumer& consumer, bool& didInteract);
  void UseUp();

  // Settings
  /// A tool, which is not used up.
  bool _keepItem = false;
  bool _useEffectColorHandler = false;
  Color _particleSystemColor = Color::White();
  Ref<ParticleSystem> _overrideEffectPrefab;
};

}  // namespace game
