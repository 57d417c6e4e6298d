#pragma once

#include "game/game.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class ILevelConsumer;
class LevelCharacter;
class LevelItem;

/// Makes the item on its object food: whoever gets it on the mouth eats it, and crumbs fly.
class LevelEatableItemHandler : public Component {
  ENGINE_TYPE(LevelEatableItemHandler);

 public:
  LevelItem& GetMyLevelItem() const { return *_levelItem; }
  /// A clear colour leaves the crumbs as their template has them.
  Color GetParticleSystemColor() const;
  /// Plays the crumbs at the eater's mouth.
  void OnBeginEating(LevelItem& eater);

 protected:
  void OnCreate() override;
  virtual void TryDropInteractionWithCharacter(LevelCharacter& character, bool& didInteract);
  virtual void TryDropInteraction(ILevelConsumer& consumer, bool& didInteract);

 private:
  // Settings
  /// Takes the colour from the object's `LevelEffectColorHandler`, if it has one.
  bool _useEffectColorHandler = false;
  Color _particleSystemColor = Color::White();
  Ref<ParticleSystem> _overrideEffectPrefab;

  Ref<LevelItem> _levelItem;
};

}  // namespace game
