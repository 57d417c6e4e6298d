// A character who waters with the can held out in front, pouring for as long as it goes on.

#include "game/animations/handlers/held_item_handler.h"
#include "game/behaviours/plants/level_watering_can.h"
#include "game/level/characters/level_character.h"

namespace game {

class LevelCAWateringCanItemHandler : public HeldItemHandler<> {
  ENGINE_TYPE(LevelCAWateringCanItemHandler);

 public:
  LevelCAWateringCanItemHandler()
      : HeldItemHandler({.folder = "Watering_Can",
                         .hand = CharacterHandType::LeftHand,
                         .entries = {CAEntries::Loop("Watering_Can")}}) {}

  void OnAnimationBegin(ICATarget& target, const LevelCAConfig& config) override {
    HeldItemHandler::OnAnimationBegin(target, config);
    if (!AsCharacter(target)) return;
    if (const auto can = GetComponent<LevelWateringCan>()) can->SetEmitEffectsEnabled(true);
  }

  void OnAnimationEnd(ICATarget& target) override {
    HeldItemHandler::OnAnimationEnd(target);
    if (const auto can = GetComponent<LevelWateringCan>()) can->SetEmitEffectsEnabled(false);
  }
};

REGISTER_COMPONENT(LevelCAWateringCanItemHandler, LevelCAItemHandlerBase);

}  // namespace game
