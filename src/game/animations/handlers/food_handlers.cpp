/*
 * Gives drinks and food one shared set of entries, in which only the folder and the tasting entry
 * differ. The held item base moves the item to the left hand when an entry begins, and an
 * animation event can later drop it.
 */
#include "game/animations/handlers/food_handlers.h"

#include "engine/skeleton/animation.h"

namespace game {

using namespace CAEntries;

REGISTER_COMPONENT(LevelCAFoodHandlerBase, LevelCAItemHandlerBase);
REGISTER_COMPONENT(LevelCADrinkableItemHandler, LevelCAFoodHandlerBase);
REGISTER_COMPONENT(LevelCAEatableItemHandler, LevelCAFoodHandlerBase);

LevelCAFoodHandlerBase::LevelCAFoodHandlerBase(std::string_view folder, std::string tastingEntry)
    : HeldItemHandler(
          {.folder = folder,
           .hand = CharacterHandType::LeftHand,
           .entries = {Once(std::move(tastingEntry)), Once("Checks_The_Product", "General"),
                       Once("Drops_And_Picks_Up", "General"), Once("Drops_And_Ignores", "General"),
                       Once("Smells_Something_Good", "Smelling"), Once("Smells_Something_Stinky", "Smelling")}}) {}

void LevelCAFoodHandlerBase::OnAnimationEvent(ICATarget& target, TrackEntry& entry, const AnimationEvent& event) {
  HeldItemHandler::OnAnimationEvent(target, entry, event);
  const Ref<LevelCharacter> character = AsCharacter(target);
  // This is the name of the event inside the animation, which is spelled differently from the
  // entry Drops_And_Ignores.
  if (character && event.name == "Drop_And_Ignore") DropFromHand(*character);
}

}  // namespace game
