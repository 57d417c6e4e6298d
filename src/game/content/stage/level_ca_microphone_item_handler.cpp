// The song that a character sings into a microphone held in the left hand.

#include "game/animations/handlers/held_item_handler.h"
#include "game/content/stage/level_microphone.h"

namespace game {

// Loops the "Singing_Loop" entry for the left hand and ties the microphone's particles and head
// angle to it: both are switched on when the animation begins and undone when it ends. The base
// handler runs first in both cases, and a target that is not a character gets no more than the
// base's part.
class LevelCAMicrophoneItemHandler : public HeldItemHandler<> {
  ENGINE_TYPE(LevelCAMicrophoneItemHandler);

 public:
  LevelCAMicrophoneItemHandler()
      : HeldItemHandler(
            {.folder = "Singing", .hand = CharacterHandType::LeftHand, .entries = {CAEntries::Loop("Singing_Loop")}}) {}

  void OnAnimationBegin(ICATarget& target, const LevelCAConfig& config) override {
    HeldItemHandler::OnAnimationBegin(target, config);
    if (!AsCharacter(target)) return;
    _microphone->ParticleSystemSetActive(true);
    _microphone->SetAngleForAnimation(true);
  }

  void OnAnimationEnd(ICATarget& target) override {
    HeldItemHandler::OnAnimationEnd(target);
    if (!AsCharacter(target)) return;
    _microphone->ParticleSystemSetActive(false);
    _microphone->SetAngleForAnimation(false);
  }

 private:
  // Settings
  Ref<LevelMicrophone> _microphone;
};

REGISTER_COMPONENT(LevelCAMicrophoneItemHandler, LevelCAItemHandlerBase, _microphone);

}  // namespace game
