/*
 * Lets a character hold a garment up and react to it, with the animation names built from the
 * garment's folder. The base moves the item to the left hand as soon as it is taken, then the
 * pivot is set to the grip point.
 */
#include "game/animations/handlers/garment_handlers.h"

#include "game/level/items/level_item.h"

namespace game {
namespace {

constexpr Vector2 kGrip{0.5f, 0.9f};

// Folder "Tops" and mood "Like" give "Holding_Tops_Like", so the animations must follow this
// pattern for each folder.
LevelCAConfig Reaction(std::string_view folder, std::string_view mood) {
  return CAEntries::Once(fmt::format("Holding_{}_{}", folder, mood));
}

}  // namespace

REGISTER_COMPONENT(LevelCAHeldUpGarmentHandlerBase, LevelCAItemHandlerBase);
REGISTER_COMPONENT(LevelCABottomClothingItemHandler, LevelCAHeldUpGarmentHandlerBase);
REGISTER_COMPONENT(LevelCAShirtClothingItemHandler, LevelCAHeldUpGarmentHandlerBase);

LevelCAHeldUpGarmentHandlerBase::LevelCAHeldUpGarmentHandlerBase(std::string_view folder,
                                                                 std::string_view lockedAnimation)
    : HeldItemHandler(
          {.folder = folder,
           .handWhenAdded = CharacterHandType::LeftHand,
           .lockedAnimation = lockedAnimation,
           .isThumbFromFolder = true,
           .entries = {Reaction(folder, "Thinking"), Reaction(folder, "Like"), Reaction(folder, "Dislike")}}) {}

void LevelCAHeldUpGarmentHandlerBase::OnAddedToTarget(ICATarget& target) {
  HeldItemHandler::OnAddedToTarget(target);
  FixOffset();
}

void LevelCAHeldUpGarmentHandlerBase::Init() {
  // Covers a garment that is already in a hand at this point, without waiting for OnAddedToTarget.
  if (IsInSomeHand(GetLevelItem().GetMyItemOnCharacterType())) FixOffset();
}

void LevelCAHeldUpGarmentHandlerBase::FixOffset() { SetItemPivot(kGrip, false); }

}  // namespace game
