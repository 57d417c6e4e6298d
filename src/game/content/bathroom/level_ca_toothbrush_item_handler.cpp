// A character who brushes its own teeth, foaming.

#include "game/animations/handlers/held_item_handler.h"
#include "game/content/bathroom/level_tooth_brush_item_handler.h"
#include "game/level/characters/level_character.h"

namespace game {

// Ties the brush's foam to the length of the animation. It uses only the brush's foam switch, so
// the brush's own count of heads and its scrubbing tween are not touched.
class LevelCAToothbrushItemHandler : public HeldItemHandler<> {
  ENGINE_TYPE(LevelCAToothbrushItemHandler);

 public:
  LevelCAToothbrushItemHandler()
      : HeldItemHandler({.folder = "Tooth_Brush",
                         .hand = CharacterHandType::LeftHand,
                         .entries = {CAEntries::Loop("Brush_Teeth_Loop")}}) {}

  void OnAnimationBegin(ICATarget& target, const LevelCAConfig& config) override {
    HeldItemHandler::OnAnimationBegin(target, config);
    // A target that is not a character still gets the base handling, but no foam.
    if (AsCharacter(target)) _toothBrushItemHandler->ParticleSystemSetActive(true);
  }

  void OnAnimationEnd(ICATarget& target) override {
    HeldItemHandler::OnAnimationEnd(target);
    // Needs no check of the target: it only turns emission off, which does no harm if it was never
    // on.
    _toothBrushItemHandler->ParticleSystemSetActive(false);
  }

 private:
  // Settings
  Ref<LevelToothBrushItemHandler> _toothBrushItemHandler;
};

REGISTER_COMPONENT(LevelCAToothbrushItemHandler, LevelCAItemHandlerBase, _toothBrushItemHandler);

}  // namespace game
