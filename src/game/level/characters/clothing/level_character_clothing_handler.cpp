/*
 * Keeps track of what a wearer has on, slot by slot, and turns pieces that come off into level
 * items. The skins manager holds the actual looks, while _currentSkins holds what may become an
 * item, and the two have to be changed together. Putting a piece on clears its way, adds the skin,
 * rebuilds the map, saves and then announces it. Throwing and dragging both go through TakePiece,
 * which takes the entry out of the map and spawns the item but leaves the skin for its caller to
 * deal with. A drag lasts from TryDragOutClothing until TryDropDraggedClothingItem.
 */
#include "game/level/characters/clothing/level_character_clothing_handler.h"

#include "game/avatars/avatar_spine_skins_manager.h"
#include "game/behaviours/wearables/level_clothing_item.h"
#include "game/core/light/lit_spine.h"
#include "game/core/utils/skin_names.h"
#include "game/level/characters/clothing/level_clothing_utils.h"

namespace game {

namespace {

// Compares with the defaults of all categories, so a default name counts as default whatever
// category it is worn under.
bool IsDefaultSkin(const std::string& skinName) {
  return std::ranges::any_of(AvatarSpineSkinsManager::GetDefaultSkinNamesByCategoryType(),
                             [&](const auto& entry) { return entry.second == skinName; });
}

}  // namespace

LevelCharacterClothingHandler::LevelCharacterClothingHandler(SceneObject& owner, AvatarSpineSkinsManager& skinsManager,
                                                             PickUpTest canPickUpClothing)
    : _owner(owner), _skinsManager(skinsManager), _canPickUpClothing(std::move(canPickUpClothing)) {}

void LevelCharacterClothingHandler::SyncCurrentSkins() {
  // Starts from nothing, so that a slot whose skin has gone does not keep its old entry.
  _currentSkins.clear();
  for (const auto& [category, skinName] : _skinsManager->GetSkinNameByCategoryType()) {
    const ClothingType type = GetLevelClothingType(category);
    if (type != ClothingType::None && !IsDefaultSkin(skinName)) _currentSkins[type] = skinName;
  }
}

void LevelCharacterClothingHandler::PutClothing(const Garment& garment, bool throwExistingClothingItem) {
  if (throwExistingClothingItem) {
    ThrowWhatIsInTheWayOf(garment.category);
  } else {
    // The old piece goes without becoming an item.
    _skinsManager->RemoveSkin(garment.category, true, true);
  }
  _skinsManager->AddSkin(garment.category, garment.skinName);
  if (garment.colors) _skinsManager->ColorSkin(garment.category, garment.colors->a, garment.colors->b);
  // What the new piece pushed off without a throw is no longer there to be thrown later.
  SyncCurrentSkins();
  // The sync leaves out default skins. Writing the entry by hand lets a default piece that was put
  // on here come off as an item too.
  _currentSkins[GetLevelClothingType(garment.category)] = garment.skinName;
  // Comes after the skin and its colours, so that the save holds both. Listeners are told last and
  // find everything in place.
  _skinsManager->SaveData();

  if (const auto lit = _skinsManager->GetComponent<LitSpine>()) lit->RefreshAppearance();
  OnPutClothingAction();
}

// The piece's own slot goes first. If it was taken, the rival slots are not tried: a shirt over a
// shirt throws one shirt. If it was free, a one-piece throws both shirt and pants, and a shirt or
// a bottom throws a one-piece.
void LevelCharacterClothingHandler::ThrowWhatIsInTheWayOf(CategoryType category) {
  const CategoryType parent = GetParentCategory(category);
  const bool wasSlotTaken = TryThrowExistingClothingItems(GetLevelClothingType(category)).has_value();
  if (!wasSlotTaken && parent == CategoryType::Onepiece) {
    TryThrowExistingClothingItems(ClothingType::Shirt);
    TryThrowExistingClothingItems(ClothingType::Pants);
  } else if (!wasSlotTaken && (parent == CategoryType::Shirt || parent == CategoryType::Bottom)) {
    TryThrowExistingClothingItems(ClothingType::OnePiece);
  }

  // The new skin pushes the others off by itself, but a jacket would stay on and hide it.
  if (parent != CategoryType::Shirt && parent != CategoryType::Onepiece) return;
  if (const auto jacket = TryThrowExistingClothingItems(ClothingType::Jacket)) _skinsManager->RemoveSkin(*jacket);
}

// Gives nullopt if the slot is empty. Otherwise the entry is used up, even when no item can be
// made, so one worn piece never yields two items. A result with a null item still means that
// something was worn.
auto LevelCharacterClothingHandler::TakePiece(ClothingType type) -> std::optional<TakenPiece> {
  // Copied before Remove, which drops the entry that holds the name.
  const std::string skinName = _currentSkins.GetOr(type);
  if (!_currentSkins.Remove(type)) return std::nullopt;
  if (const auto category = WenzoUtils::TryGetCategoryTypeFromSkinName(skinName)) {
    return TakenPiece{*category, SpawnClothingItem(*category, skinName)};
  }
  Log::Error("Can't convert skinName[{}] to CategoryType!", skinName);
  // The category is None here, but the result is not empty, so callers still treat the slot as
  // having been taken.
  return TakenPiece{};
}

Ref<LevelClothingItem> LevelCharacterClothingHandler::SpawnClothingItem(CategoryType category,
                                                                        const std::string& skinName) const {
  // Passing the wearer's skins manager is what lets a colourable item take over the worn colours.
  return LevelClothingUtils::SpawnClothingItem(category, skinName, _owner->GetPosition(), _skinsManager);
}

std::optional<CategoryType> LevelCharacterClothingHandler::TryThrowExistingClothingItems(ClothingType type) {
  const std::optional<TakenPiece> piece = TakePiece(type);
  if (!piece) return std::nullopt;
  if (piece->item) piece->item->PerformBasicDrop();
  return piece->category;
}

std::optional<CategoryType> LevelCharacterClothingHandler::TryDragOutExistingClothingItems(ClothingType type,
                                                                                           const PointerEvent& event,
                                                                                           Vector2 pointer) {
  const std::optional<TakenPiece> piece = TakePiece(type);
  if (!piece) return std::nullopt;
  // Sets the optional even when the item is null. The drag then counts as begun, and its end is
  // still reported by TryDropDraggedClothingItem.
  _draggingClothingItem = piece->item;
  if (piece->item) {
    // Moved under the finger first, so that the drag starts from there and not from beside the
    // wearer.
    piece->item->GetObject().SetPosition3D({pointer, 0});
    piece->item->OnBeginDrag(event);
  }
  return piece->category;
}

bool LevelCharacterClothingHandler::TryDragOutClothing(CategoryType category, const PointerEvent& event,
                                                       Vector2 pointer) {
  const ClothingType type = GetLevelClothingType(category);
  // One drag at a time. Contains also guarantees that TakePiece finds an entry, which the call to
  // value() below relies on.
  if (_draggingClothingItem || !_currentSkins.Contains(type) || !_canPickUpClothing(type, pointer)) return false;

  // A piece whose item cannot be made still comes off, and nothing is left in the hand.
  _skinsManager->RemoveSkin(TryDragOutExistingClothingItems(type, event, pointer).value());
  _skinsManager->SaveData();
  return true;
}

bool LevelCharacterClothingHandler::TryDropDraggedClothingItem(const PointerEvent& event) {
  // Cleared before OnEndDrag runs, so anything that the drop sets off already sees no drag in
  // progress. The result tells whether there was a drag, not whether its item still exists.
  const std::optional<Ref<LevelItem>> item = std::exchange(_draggingClothingItem, std::nullopt);
  if (item && *item) (*item)->OnEndDrag(event);
  return item.has_value();
}

}  // namespace game
