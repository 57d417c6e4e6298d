/*
 * Two crafting handlers that add timing or motion of their own to the shared crafting base. Each
 * override calls the base first and then does its part: one crafts after a delay, the other drives
 * a second skeleton alongside the character's animation.
 */
#include "engine/skeleton/skeleton_renderer.h"
#include "game/animations/level_ca_item_crafting_handler_base.h"
#include "game/level/characters/level_character.h"

namespace game {

/// Paints a scoop onto a cone.
class LevelCAIceCreamCraftingItemHandler : public LevelCAItemCraftingHandlerBase {
  ENGINE_TYPE(LevelCAIceCreamCraftingItemHandler);

 public:
  std::string GetAnimationNameForAllConfigItems() const override { return "Crafting_Brush"; }

  void OnAnimationBegin(ICATarget& target, const LevelCAConfig& config) override {
    LevelCAItemCraftingHandlerBase::OnAnimationBegin(target, config);
    // Beginning again during the wait restarts it. A second begin at 0.4 s moves the crafting to
    // 1.4 s, and it happens once.
    _crafting.Cancel();
    _crafting = Tween::After(this, kBrushSeconds, [this, character = AsCharacter(target)] {
      // The character was captured a second earlier and may be gone by now, or the target may not
      // have been a character.
      if (character) TryCraftCurrentItem(*character);
    });
  }

 private:
  static constexpr float kBrushSeconds = 1;

  Tween _crafting;
};

/// Scissors, whose own blades snip while they craft.
class LevelCAScissorsCraftingItemHandler : public LevelCAItemCraftingHandlerBase {
  ENGINE_TYPE(LevelCAScissorsCraftingItemHandler);

 public:
  std::string GetAnimationNameForAllConfigItems() const override { return "Crafting_Scissors"; }

  void OnAnimationBegin(ICATarget& target, const LevelCAConfig& config) override {
    LevelCAItemCraftingHandlerBase::OnAnimationBegin(target, config);
    _skeletonAnimation->SetAnimation(0, _craftingAnimationName, true);
  }

  void OnAnimationEnd(ICATarget& target) override {
    LevelCAItemCraftingHandlerBase::OnAnimationEnd(target);
    // Blends the blades out over a tenth of a second instead of stopping them mid-snip.
    _skeletonAnimation->SetEmptyAnimation(0, kCloseSeconds);
  }

 private:
  static constexpr float kCloseSeconds = 0.1f;

  void OnCreate() override {
    LevelCAItemCraftingHandlerBase::OnCreate();
    // The callback takes no event argument, so every event of this skeleton plays the sound,
    // whatever its name.
    _skeletonAnimation->OnEvent.Add(this, [this] { PlaySound("Scissors_02_Z1B5L1_cutting_sound"); });
  }

  // Settings
  Ref<SkeletonRenderer> _skeletonAnimation;
  std::string _craftingAnimationName;
};

REGISTER_COMPONENT(LevelCAIceCreamCraftingItemHandler, LevelCAItemCraftingHandlerBase);
REGISTER_COMPONENT(LevelCAScissorsCraftingItemHandler, LevelCAItemCraftingHandlerBase, _skeletonAnimation,
                   _craftingAnimationName);

}  // namespace game
