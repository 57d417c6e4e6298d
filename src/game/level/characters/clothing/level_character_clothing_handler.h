#pragma once

#include "game/avatars/avatar_spine_default_colors.h"
#include "game/level/characters/clothing/clothing_type.h"

namespace engine {
struct PointerEvent;
}

namespace game {

class AvatarSpineSkinsManager;
class LevelClothingItem;
class LevelItem;

/// A piece of clothing to put on.
struct Garment {
  CategoryType category = CategoryType::None;
  std::string skinName;
  /// Without any it takes the wearer's last colours for its category.
  std::optional<SkinColors> colors = {};
};

/// Dresses a character or a mannequin in a level, where what comes off becomes an item.
class LevelCharacterClothingHandler {
 public:
  /// Whether a finger at this point of the world is on the piece.
  using PickUpTest = std::function<bool(ClothingType, Vector2)>;

  Event<> OnPutClothingAction;

  LevelCharacterClothingHandler(SceneObject& owner, AvatarSpineSkinsManager& skinsManager,
                                PickUpTest canPickUpClothing);

  /// Call it once the wearer is dressed. A new avatar's own clothes do not count, and never become items.
  void SyncCurrentSkins();
  /// With `throwExistingClothingItem`, what is in the way falls to the ground.
  void PutClothing(const Garment& garment, bool throwExistingClothingItem = true);

  /// Hands the drag to a new item for the worn piece, if the finger is on it.
  bool TryDragOutClothing(CategoryType category, const PointerEvent& event, Vector2 pointer);
  /// Ends that drag. False when there is none.
  bool TryDropDraggedClothingItem(const PointerEvent& event);

  // These make an item of the worn piece and give its category, but leave its skin on.
  std::optional<CategoryType> TryThrowExistingClothingItems(ClothingType type);
  std::optional<CategoryType> TryDragOutExistingClothingItems(ClothingType type, const PointerEvent& event,
                                                              Vector2 pointer);
  /// Beside the wearer.
  Ref<LevelClothingItem> SpawnClothingItem(CategoryType category, const std::string& skinName) const;

 private:
  struct TakenPiece {
    CategoryType category = CategoryType::None;
    Ref<LevelItem> item = {};
  };

  std::optional<TakenPiece> TakePiece(ClothingType type);
  void ThrowWhatIsInTheWayOf(CategoryType category);

  Ref<SceneObject> _owner;
  Ref<AvatarSpineSkinsManager> _skinsManager;
  PickUpTest _canPickUpClothing;
  OrderedMap<ClothingType, std::string> _currentSkins;
  /// Set for the whole drag, even if the item is destroyed during it.
  std::optional<Ref<LevelItem>> _draggingClothingItem;
};

}  // namespace game
