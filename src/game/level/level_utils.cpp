/*
 * Decides whether an item visibly touches something it could act on, takes items out of play, and
 * works out stacks, positions and resource paths. A touch test goes from cheap x bounds to exact
 * shapes and then to visibility, where undroppable areas strike out the points of contact that
 * they cover. Vanishing plays its burst and then hands over to DestroyLevelItem, which tells
 * listeners and the items themselves before the object is deactivated and destroyed.
 */
#include "game/level/level_utils.h"

#include "engine/core/strings.h"
#include "engine/render/renderer.h"
#include "framework/utils/logging.h"
#include "framework/utils/pools.h"
#include "game/avatars/category_type.h"
#include "game/core/persistence/pd_scene_object.h"
#include "game/core/persistence/persistent_data_manager.h"
#include "game/core/utils/wenzo_constants.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/areas/level_undroppable_area.h"
#include "game/level/characters/ca_target_interface.h"
#include "game/level/items/level_item.h"
#include "game/level/queries/level_consumers.h"
#include "game/level/scene_data/level_scene_maps.h"

namespace game {

namespace {

/// A consumer this small is tested by its centre alone.
constexpr float kPointLikeRadius = 0.1f;
constexpr float kClearlyAbove = 0.5f;
constexpr int kCharacterVanishParticles = 250;

// An item whose guid is in some level's map, not necessarily this one's, needs just that guid
// kept. One with a guid that no map knows must record its own restore data, and one with an empty
// guid leaves nothing behind.
void AddRestoreData(LevelItem& item) {
  const Ref<PDSceneObject> identity = item.GetPDSceneObject();
  if (!identity) return Utils::SystemLogError(fmt::format("No PDSceneObject found on levelItem[{}]", item.GetName()));
  const std::string& guid = identity->GetSceneGuid();
  if (guid.empty()) return;
  if (LevelSceneObjectGuidMap::IsItemPartOfSomeScene(guid))
    return PersistentDataManager::AddSceneObjectGuidToKeepOnLoad(guid);
  item.AddToCustomRestoreDataBeforeDestroyWhileInGameplay();
}

bool AreNested(const SceneObject& a, const SceneObject& b) { return a.IsChildOf(b) || b.IsChildOf(a); }

/// Whether the area is not behind the consumer, and is no part of it or of what it belongs to.
bool CanHide(const LevelUndroppableArea& area, const ILevelConsumer& consumer) {
  // An area counts as the consumer's own if it hangs below the whole entity, not just below the
  // consumer's object. Without an entity the consumer's object is the limit.
  const Ref<ILevelEntity> entity = consumer.GetEntity();
  return LevelConsumers::CompareConsumers(consumer, area) != -1 &&
         !area.GetObject().IsChildOf(entity ? entity->GetTransform() : consumer.GetTransform());
}

}  // namespace

// The options are a copy, so the caller's stay as they were. A character's particle count and the
// sorting order replace whatever was passed in. The item must have a renderer.
void WenzoUtils::PlayVanishEffect(LevelItem& levelItem, VanishOptions options) {
  if (levelItem.IsCharacter()) options.numberOfParticles = kCharacterVanishParticles;
  options.sortingOrder = levelItem.GetSortingOrder();
  PlayVanishEffect(*levelItem.GetMyRenderer(), options);
}

void LevelUtils::DestroyLevelItem(Ref<LevelItem> levelItem, bool shouldAddRestoreData) {
  if (!levelItem) return Utils::SystemLogError("levelItem is null!");
  // Covers the item itself and those below it, inactive ones too. Those already on their way out
  // are passed over, so they are not announced a second time here.
  for (const Ref<LevelItem>& item : levelItem->GetComponentsInChildren<LevelItem>(Include::Inactive)) {
    if (item->IsAboutToBeDestroyed()) continue;
    OnBeforeDestroyLevelItemAction(*item);
    item->OnBeforeDestroyWhileInGameplay();
    item->GetObject().SetTag(WenzoConstants::Tags::DESTROYED);
    if (item == levelItem) item->DetachFromParentIfExists();
    if (shouldAddRestoreData) AddRestoreData(*item);
  }
  if (const auto target = levelItem->GetComponentInParent<ICATarget>()) {
    target->RemoveCAHandlersAndUpdateGame(levelItem->GetObject(), false);
  }
  levelItem->GetObject().SetActive(false);
  levelItem->DetachFromParentIfExists();
  levelItem->GetObject().Destroy();
}

void LevelUtils::VanishLevelItem(LevelItem& levelItem, bool shouldAddRestoreData) {
  // The burst has to come first, because DestroyLevelItem deactivates the object and it would no
  // longer count as visible.
  if (levelItem.GetObject().IsActiveInHierarchy()) WenzoUtils::PlayVanishEffect(levelItem, {.isSourceDestroyed = true});
  DestroyLevelItem(levelItem, shouldAddRestoreData);
}

bool LevelUtils::CanItemInteractWithConsumer(LevelItem& item, ILevelConsumer& consumer) {
  GameShape& itemShape = *item.GetMyGameShape();
  GameShape& consumerShape = *consumer.GetGameShape();
  // The cheapest test comes first and rejects pairs that do not overlap in x before any exact
  // shape is compared.
  if (!itemShape.GetWorldXBounds().Intersects(consumerShape.GetWorldXBounds())) return false;
  // An item cannot act on a consumer that it carries itself.
  if (consumer.GetTransform().IsChildOf(item.GetObject())) return false;
  itemShape.OnWorldBoundsRequried();
  consumerShape.OnWorldBoundsRequried();
  return itemShape.GetCShapeModel().IsTouching(consumerShape.GetCShapeModel()) &&
         IsTouchingGameShapeAreaVisibleToUser(item.GetObject(), itemShape, consumer);
}

bool LevelUtils::IsTouchingGameShapeAreaVisibleToUser(const SceneObject& target, GameShapeBase& targetShape,
                                                      ILevelConsumer& consumer, const CShapeModel* consumerModel) {
  const CShapeModel& model = consumerModel ? *consumerModel : consumer.GetGameShape()->GetCShapeModel();
  // The points tested further down belong to the target, and all of them could miss so small a
  // circle even while the shapes touch. Its centre stands in for them.
  if (model.type == CShapeModel::Type::Circle && model.radius <= kPointLikeRadius) {
    return IsTouchingPointVisibleToUser(target, model.GetCircleInfo().worldPosition, consumer);
  }

  const Bounds1D targetXBounds = targetShape.GetWorldXBounds();
  // Holds the contact points that no area has covered yet, across all areas, so several can hide a
  // touch together: if one covers two of four points and another the remaining two, the touch is
  // hidden. With no relevant area the points are never gathered and the touch counts as visible.
  const auto uncovered = Pooling::ListPool<Vector2>::Get();
  for (const Ref<LevelUndroppableArea>& area : LevelUndroppableArea::List) {
    if (!area->GetWorldXBounds().Intersects(targetXBounds) || !CanHide(*area, consumer)) continue;
    if (AreNested(area->GetObject(), target) || AreNested(area->GetObject(), consumer.GetTransform())) continue;
    // True for the first relevant area alone, since a list that an area has emptied ends the
    // search below.
    if (uncovered->empty()) {
      GetTouchingPoints(targetShape.GetLocalPointsForTouchTest(), targetShape.GetCShapeModel(), model, *uncovered);
    }
    const CShapeModel& cover = area->GetWorldShape();
    std::erase_if(*uncovered, [&](Vector2 point) { return cover.IsPointInsideShape(point); });
    if (uncovered->empty()) return false;
  }
  return true;
}

bool LevelUtils::IsTouchingPointVisibleToUser(const SceneObject& target, Vector2 point, ILevelConsumer& consumer) {
  // With a single point, covers cannot add up, so one area over it settles the matter.
  return std::ranges::none_of(*LevelUndroppableArea::List, [&](const Ref<LevelUndroppableArea>& area) {
    return area->GetWorldXBounds().Contains(point.x) && CanHide(*area, consumer) &&
           !area->GetObject().IsChildOf(target) && area->GetWorldShape().IsPointInsideShape(point);
  });
}

void LevelUtils::GetTouchingPoints(std::span<const Vector2> localPoints, const CShapeModel& target,
                                   const CShapeModel& consumer, std::vector<Vector2>& touchingPoints) {
  touchingPoints.clear();
  for (const Vector2 local : localPoints) {
    // TransformVector handles the offset alone, so the target's world position is added to it.
    const Vector2 world = target.worldPosition + target.TransformVector(local);
    if (consumer.IsPointInsideShape(world)) touchingPoints.push_back(world);
  }
}

// Goes from an area to its first item and on to that item's first drop area, until either is
// lacking. With two plates stacked on a table and nothing on the upper one, the table's area leads
// to the upper plate's.
LevelDropArea& LevelUtils::GetTopmostDropArea(LevelDropArea& dropArea) {
  const Ref<LevelItem> item = dropArea.GetFirstChildItem();
  const Ref<LevelDropArea> next = item ? item->GetFirstArea<LevelDropArea>() : nullptr;
  return next ? GetTopmostDropArea(*next) : dropArea;
}

void LevelUtils::PutItemsInDropAreaInRandomPositions(LevelDropArea& dropArea,
                                                     const std::vector<Ref<LevelItem>>& items) {
  const float middle = dropArea.GetWorldXBounds().GetCenter();
  // Of four items, the x values handed on are the middle, then 0.25 right, 0.5 left and 0.75 right
  // of it. A null entry is skipped but still uses up its place.
  for (int i = 0; i < Count(items); ++i) {
    if (!items[i]) continue;
    SceneObject& object = items[i]->GetObject();
    object.SetParent(dropArea.GetObject());
    // To the left and the right in turn, ever further out.
    const float spread = static_cast<float>(i) / static_cast<float>(Count(items));
    object.SetPosition3D({dropArea.GetRandomPositionForItem(*items[i], middle + (i % 2 == 0 ? -spread : spread)), 0});
    items[i]->AssignCurrentDropAreaifExists();
  }
}

bool LevelUtils::IsItemTopAboveArea(LevelItem& item, const LevelAreaBase& area) {
  // Compares the two top edges: an item reaching 3.0 is above an area that ends at 2.4, but a
  // difference of exactly 0.5 is not enough.
  return item.GetMyGameShape()->GetWorldBounds().GetMax().y - area.GetWorldBounds().GetMax().y > kClearlyAbove;
}

Vector2 LevelUtils::CalculateItemPositionFromPivot(LevelItem& item, Vector2 pivot) {
  // For a sprite 2 wide and 3 high, pivot (0, 0) gives (1, 0) and pivot (0.5, 1) gives (0, -3).
  return (Vector2(0.5f, 0) - pivot) * item.GetSpriteLocalBounds().GetSize();
}

std::string LevelUtils::GetResourcesPathForClothingFolder(CategoryType category) {
  // Each underscore in the category's name opens a subfolder, so a category A_B gives
  // Level/Clothes/A/B/.
  return fmt::format("Level/Clothes/{}/", ReplaceAll(ToString(category), "_", "/"));
}

std::string LevelUtils::GetResourcesPathForClothing(CategoryType category, std::string_view skinName) {
  // Slashes in the skin name become underscores, so that the name adds no further folders.
  return GetResourcesPathForClothingFolder(category) + ReplaceAll(skinName, "/", "_");
}

}  // namespace game
