/*
 * Passes clothing between the player's pointer and the mannequin that owns this area. A dropped
 * piece goes on only if its type is listed for the area and it passes the consumer tests; a drag
 * that begins here tries to pull worn pieces off, and its end tries to drop them. The work itself
 * is done by the owner's clothing handler, which is null until the level's post-init, so each path
 * checks for it.
 */
#include "game/content/mannequin/level_mannequin_area.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/behaviours/wearables/level_clothing_item.h"
#include "game/content/mannequin/level_mannequin.h"
#include "game/core/camera/camera_getter.h"
#include "game/core/camera/game_camera.h"
#include "game/core/utils/hierarchy_log.h"
#include "game/level/characters/clothing/level_character_clothing_handler.h"
#include "game/level/level_utils.h"

namespace game {

REGISTER_COMPONENT(LevelMannequinArea, LevelConsumerAreaBase, _clothingTypes);

void LevelMannequinArea::OnCreate() {
  LevelConsumerAreaBase::OnCreate();
  for (const ClothingType type : _clothingTypes) _clothingTypesHashed.Add(type);
}

Ref<LevelMannequin> LevelMannequinArea::FindMannequin() {
  const auto owner = GetOwnerEntity();
  const Ref<LevelMannequin> mannequin = owner ? owner.As<LevelMannequin>() : nullptr;
  if (!mannequin) WenzoUtils::LogErrorWithInfo("owner is not a mannequin!", this);
  return mannequin;
}

bool LevelMannequinArea::TryPutClothing(LevelClothingItem& clothingItem) {
  // The cheap checks on the item and its type come first, so the shape is updated and tested only
  // for a piece this area could wear.
  if (!CanConsumeItem(clothingItem)) return false;
  if (!_clothingTypesHashed.Contains(GetLevelClothingType(clothingItem.GetCategoryType()))) return false;
  clothingItem.GetMyCShape()->UpdateTransformDataIfNeeded();
  if (!LevelUtils::CanItemInteractWithConsumer(clothingItem, *this)) return false;
  const Ref<LevelMannequin> mannequin = FindMannequin();
  if (!mannequin || !mannequin->GetClothingHandler()) return false;
  mannequin->GetClothingHandler()->PutClothing(clothingItem.GetGarment());
  return true;
}

void LevelMannequinArea::OnBeginDrag(const PointerEvent& event) {
  const Ref<LevelMannequin> mannequin = FindMannequin();
  LevelCharacterClothingHandler* handler = mannequin ? mannequin->GetClothingHandler() : nullptr;
  bool didPullOff = false;
  if (handler) {
    const Vector2 pointer = CameraGetter::GetMainCamera()->ScreenToWorld(Input::PointerPosition(event.pointerId));
    for (const ClothingType type : _clothingTypes) {
      // The handler works by category, so each listed type is mapped first, and types without one
      // are skipped. The |= does not short-circuit: the remaining types are still tried after one
      // has come off.
      const CategoryType category = GetParentCategoryType(type);
      if (category != CategoryType::None) didPullOff |= handler->TryDragOutClothing(category, event, pointer);
    }
  }
  // As on any fixture, a drag that takes nothing off moves the camera.
  if (!didPullOff && GameCamera::Current) GameCamera::Current->ShouldConsiderCShapes = false;
}

void LevelMannequinArea::OnEndDrag(const PointerEvent& event) {
  const Ref<LevelMannequin> mannequin = FindMannequin();
  if (mannequin && mannequin->GetClothingHandler()) mannequin->GetClothingHandler()->TryDropDraggedClothingItem(event);
}

}  // namespace game
