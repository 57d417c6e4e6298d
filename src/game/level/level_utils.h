#pragma once

#include "game/core/utils/vanish_effect.h"

namespace game {

class CShapeModel;
class GameShapeBase;
class ILevelConsumer;
class LevelAreaBase;
class LevelDropArea;
class LevelItem;
enum class CategoryType : int;

namespace WenzoUtils {
/// The burst in the item's shape and at its depth. A character's is much larger.
void PlayVanishEffect(LevelItem& levelItem, VanishOptions options = {});
}  // namespace WenzoUtils

namespace LevelUtils {

inline StaticEvent<LevelItem&> OnBeforeDestroyLevelItemAction;

/// The only way for an item to leave a level during play. The items on it go with it. With restore data, one that a
/// level placed is back in its place on that level's next visit.
void DestroyLevelItem(Ref<LevelItem> levelItem, bool shouldAddRestoreData);
/// The same with the vanish burst, if the item can be seen.
void VanishLevelItem(LevelItem& levelItem, bool shouldAddRestoreData);

// A touch that the player cannot see, because something undroppable is in front of it, does not count.
bool CanItemInteractWithConsumer(LevelItem& item, ILevelConsumer& consumer);
/// Without a model, the consumer's own outline counts.
bool IsTouchingGameShapeAreaVisibleToUser(const SceneObject& target, GameShapeBase& targetShape,
                                          ILevelConsumer& consumer, const CShapeModel* consumerModel = nullptr);
bool IsTouchingPointVisibleToUser(const SceneObject& target, Vector2 point, ILevelConsumer& consumer);
/// Fills the list with those of the target's local points, moved into the world, that lie inside the consumer.
void GetTouchingPoints(std::span<const Vector2> localPoints, const CShapeModel& target, const CShapeModel& consumer,
                       std::vector<Vector2>& touchingPoints);

/// Follows a stack, such as of plates, to its top.
LevelDropArea& GetTopmostDropArea(LevelDropArea& dropArea);
void PutItemsInDropAreaInRandomPositions(LevelDropArea& dropArea, const std::vector<Ref<LevelItem>>& items);
/// By more than half a unit.
bool IsItemTopAboveArea(LevelItem& item, const LevelAreaBase& area);
/// From a point of the item's sprite, each coordinate from 0 to 1, to its origin at the bottom centre.
Vector2 CalculateItemPositionFromPivot(LevelItem& item, Vector2 pivot);

std::string GetResourcesPathForClothingFolder(CategoryType category);
std::string GetResourcesPathForClothing(CategoryType category, std::string_view skinName);

}  // namespace LevelUtils

}  // namespace game
