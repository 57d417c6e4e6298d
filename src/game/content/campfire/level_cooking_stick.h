#pragma once

#include "game/behaviours/drag_actions/level_simple_drag_action_item_base.h"
#include "game/content/campfire/level_fire_area.h"
#include "game/level/areas/drop/level_single_item_drop_area.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class LevelCookingStick;
class LevelStickCookable;

/// The tip of a cooking stick, which takes one marshmallow or sausage and turns it to the stick's angle.
class LevelCookingStickArea : public LevelSingleItemDropArea {
  ENGINE_TYPE(LevelCookingStickArea);

 public:
  static constexpr float TURN_SECONDS = 0.1f;

  LevelCookingStick& GetStick() const { return *_stick; }
  bool CanConsumeItem(LevelItem& item) override;
  void OnItemBeginDrop(LevelItem& item) override;

 private:
  // Settings
  /// The food takes its angle in the world.
  Ref<SceneObject> _parent;
  Ref<LevelCookingStick> _stick;
};

/// A stick to roast food on. Held in the flames with food on its tip, it smokes and the food cooks; dropped on a
/// character, the character eats from it and keeps the stick in hand.
class LevelCookingStick : public LevelSimpleDragActionItemBase<LevelFireArea> {
  ENGINE_TYPE(LevelCookingStick);

 public:
  /// Set by the food itself as it lands on the tip and is pulled off it.
  Ref<LevelStickCookable> CurrentCookableItem;

  void ParticleSystemSetActive(bool isActive);

 protected:
  void OnCreate() override;
  void OnLevelPostInit() override;
  void OnTargetEnter(LevelFireArea& fire) override;
  void OnTargetExit(Ref<LevelFireArea> fire) override;

 private:
  /// Asked first when the stick is let go over a character.
  void TryFeed(LevelCharacter& character, bool& didInteract);

  // Settings
  Ref<LevelCookingStickArea> _cookingStickArea;
  /// Smoke, while the food roasts.
  Ref<ParticleSystem> _particleSystem;
};

}  // namespace game
