// A character who cleans a table or a window with a soapy sponge.

#include "game/animations/handlers/held_item_handler.h"
#include "game/content/cleaning/level_sponge.h"
#include "game/level/characters/level_character.h"

namespace game {

// Puts a sponge in a character's left hand during the looped table and window cleaning animations,
// and runs its particles for that time. The base handler does its part first at both ends.
class LevelCASpongeItemHandler : public HeldItemHandler<> {
  ENGINE_TYPE(LevelCASpongeItemHandler);

 public:
  LevelCASpongeItemHandler()
      : HeldItemHandler({.folder = "Cleaning",
                         .hand = CharacterHandType::LeftHand,
                         .entries = {CAEntries::Loop("Cleaning_The_Table"), CAEntries::Loop("Cleaning_The_Window")}}) {}

  void OnAnimationBegin(ICATarget& target, const LevelCAConfig& config) override {
    HeldItemHandler::OnAnimationBegin(target, config);
    // The particles start only when the target is a character.
    if (AsCharacter(target)) _sponge->ParticleSystemSetActive(true);
  }

  void OnAnimationEnd(ICATarget& target) override {
    HeldItemHandler::OnAnimationEnd(target);
    // Switched off without asking about the target, so this also runs when they were never
    // started.
    _sponge->ParticleSystemSetActive(false);
  }

 private:
  // Settings
  Ref<LevelSponge> _sponge;
};

REGISTER_COMPONENT(LevelCASpongeItemHandler, LevelCAItemHandlerBase, _sponge);

}  // namespace game
