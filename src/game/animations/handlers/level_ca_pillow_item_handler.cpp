/*
 * Makes a held pillow offer three looping fights. The pillow is set up for the right hand, and
 * once the base class has begun an entry, the character lets go of its other items.
 */
#include "game/animations/handlers/held_item_handler.h"
#include "game/level/characters/level_character.h"

namespace game {

using namespace CAEntries;

/// A pillow fight takes both hands.
class LevelCAPillowItemHandler : public HeldItemHandler<> {
  ENGINE_TYPE(LevelCAPillowItemHandler);

 public:
  LevelCAPillowItemHandler()
      : HeldItemHandler({.folder = "Pillow",
                         .hand = CharacterHandType::RightHand,
                         .entries = {Loop("Pillow_Fight_1"), Loop("Pillow_Fight_2"), Loop("Pillow_Fight_3")}}) {}

  void OnAnimationBegin(ICATarget& target, const LevelCAConfig& config) override {
    HeldItemHandler::OnAnimationBegin(target, config);
    // A target that is no character has no hands to empty, so it gets the base behaviour alone.
    if (const Ref<LevelCharacter> character = AsCharacter(target)) ReleaseOtherItems(*character);
  }
};

REGISTER_COMPONENT(LevelCAPillowItemHandler, LevelCAItemHandlerBase);

}  // namespace game
