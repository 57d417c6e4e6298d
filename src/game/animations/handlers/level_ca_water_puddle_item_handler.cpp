/*
 * Offers the reactions of a character at a puddle, one of which also shows a hint bubble. That
 * bubble is opened when the entry begins and closed by a timed routine, independently of when the
 * animation ends.
 */
#include "game/animations/handlers/level_ca_water_puddle_item_handler.h"

#include "engine/render/sprite.h"
#include "game/animations/handlers/ca_entries.h"
#include "game/animations/hints/level_hint_bubble.h"
#include "game/level/characters/level_character.h"

namespace game {

using namespace CAEntries;

REGISTER_COMPONENT(LevelCAWaterPuddleItemHandler, LevelCADropAreaHandlerBase, _puddleSprite, _mopSprite);

// OnAnimationBegin picks out the mop entry by index, so kThinkingAboutMop has to change along with
// this order.
LevelCAWaterPuddleItemHandler::LevelCAWaterPuddleItemHandler()
    : DropAreaHandler(
          {.folder = "Water_Puddle",
           .entries = {Once("Slips_Almost_Falls"), Once("Slips_Almost_Falls_Dances"), Once("Slips_Falls_On_Butt"),
                       Once("Thinking_About_Mop"), Once("Warns_To_Be_Careful")}}) {}

/// While it thinks, a bubble above it shows the puddle and the mop that would dry it.
void LevelCAWaterPuddleItemHandler::OnAnimationBegin(ICATarget& target, const LevelCAConfig& config) {
  DropAreaHandler::OnAnimationBegin(target, config);
  auto* character = dynamic_cast<LevelCharacter*>(&target);
  if (config.index != kThinkingAboutMop || !character) return;
  const Ref<LevelHintBubble> bubble = character->GetHintBubble();
  if (!bubble) return;
  bubble->SetSprites(_puddleSprite, _mopSprite);
  bubble->Show();
  StartRoutine(HideLater(bubble));
}

Routine LevelCAWaterPuddleItemHandler::HideLater(Ref<LevelHintBubble> bubble) {
  co_await Seconds(_bubbleShowDuration);
  // The bubble may have been destroyed during the wait, so the reference is tested again before
  // use.
  if (bubble) bubble->Hide();
}

}  // namespace game
