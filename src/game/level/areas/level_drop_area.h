#pragma once

#include "engine/tween/tween.h"
#include "game/core/persistence/records/item_records.h"
#include "game/level/areas/level_consumer_area_base.h"

namespace game {

/// An area that holds items, and can let them go.
class IItemsHolderArea {
 public:
  virtual ~IItemsHolderArea() = default;
  virtual void ReleaseItems() = 0;
  virtual bool HasItemsOnSelf() const = 0;
};

/// Where items come to rest, as children of its object. What happens here is passed on to the item that owns the area
/// and to every drop area above it: a table hears of what lands on a plate on it.
class LevelDropArea : public LevelConsumerAreaBase, public IItemsHolderArea {
  ENGINE_TYPE(LevelDropArea);

 public:
  using ItemPredicate = std::function<bool(LevelItem&)>;

  /// The enabled ones.
  static inline PerRun<std::vector<Ref<LevelDropArea>>> List;
  /// Sorts `List`, front first.
  static void SortDropAreas();

  Event<LevelItem&> OnItemBeginDropAction;
  Event<LevelItem&> OnItemEndDropAction;
  Event<LevelItem&> OnItemPickUpAction;
  /// True when the subscriber plays the landing character's animation itself.
  Hook<bool(LevelItem&)> OverrideCharacterEndDropAnimationAction;
  // The same three for this area and all below it, with the area concerned.
  Event<LevelDropArea&, LevelItem&> OnAllHierarchyChildrenDropAreaItemBeginDropAction;
  Event<LevelDropArea&, LevelItem&> OnAllHierarchyChildrenDropAreaItemEndDropAction;
  Event<LevelDropArea&, LevelItem&> OnAllHierarchyChildrenDropAreaItemPickUpAction;

  // What it accepts
  bool CanConsumeItem(LevelItem& item) override;
  virtual bool CanConsumeCharacters() const { return _canConsumeCharacters; }
  /// Whether there is room for one more.
  virtual bool IsAvailableForItems() const { return true; }
  /// 0 is no limit.
  float GetMaxItemsHeight() const { return _maxItemsHeight; }
  /// 0 is the area's own width.
  virtual float GetMaxItemsWidth() const { return _maxItemsWidth; }
  ItemOrientationType GetMyItemOrientationType() const { return _itemOrientationType; }

  // Where an item lands
  virtual Vector2 GetProperPositionToDropOnFromPosition(Vector2 fromPosition, LevelItem& item);
  /// Moves the x until the item's base is within the area's edges, which are those at the height if one is given.
  virtual float GetXPositionOnDropArea(float fromXPosition, LevelItem& item, std::optional<float> y = {});
  Vector2 GetRandomPositionForItem(LevelItem& item, std::optional<float> forceX = {}, std::optional<float> forceY = {});
  /// Whether a fall ends at the landing point above, wherever it was aimed.
  virtual bool HasSpecialItemPosition() const { return false; }
  virtual void OverrideItemLandDestination(LevelItem& /*item*/, Vector2& /*destination*/) {}
  /// The tween, if the area moves the falling item itself.
  virtual std::optional<Tween> OverrideItemFallTween(LevelItem& /*item*/) { return std::nullopt; }
  virtual bool OverrideCharacterEndDropAnimation(LevelItem& character);
  /// If there is one, an item from here is dragged under it, and returns when nothing there takes it.
  virtual Ref<SceneObject> GetParentWhileDragging() const { return nullptr; }

  // What the item tells it
  virtual void OnItemBeginDrop(LevelItem& item);
  /// After that, if it comes from above. The area may change where the fall ends.
  virtual void OnItemBeginFall(LevelItem& /*item*/, float& /*landingY*/) {}
  virtual void OnItemEndDrop(LevelItem& item);
  virtual void OnItemPickUp(LevelItem& item);
  /// It was dragged away while still landing.
  virtual void OnItemDropInterrupt(LevelItem& /*item*/) {}

  // What lies on it
  bool HasItemsOnSelf() const override { return GetObject().GetChildCount() > 0; }
  /// Those that are still landing count too.
  std::vector<Ref<LevelItem>> GetImmediateChildrenItems() const;
  Ref<LevelItem> GetFirstChildItem() const;
  void ReleaseItems() final { ReleaseItemsWhere({}); }
  /// Drops them where they are, past this area. An empty predicate takes all.
  virtual void ReleaseItemsWhere(const ItemPredicate& predicate);
  virtual bool ShouldAllowOverlappingItems() const { return _allowOverlappingItems; }
  /// Puts the lowest in front. False when it is empty or in no sorting group.
  bool TrySortChildren();

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  virtual void OnLevelPostInit() { TrySortChildren(); }

  virtual Bounds1D GetWorldXBoundsForItemPositionCalculation() const { return GetWorldXBounds(); }
  virtual void SortTransformsByPositionTopToBottom(std::vector<Ref<SceneObject>>& children) const;

  virtual void OnAllHierarchyChildrenDropAreaItemBeginDrop(LevelDropArea& child, LevelItem& item);
  virtual void OnAllHierarchyChildrenDropAreaItemEndDrop(LevelDropArea& child, LevelItem& item);
  virtual void OnAllHierarchyChildrenDropAreaItemPickUp(LevelDropArea& child, LevelItem& item);

  // Settings
  ItemOrientationType _itemOrientationType = ItemOrientationType::None;
  bool _allowOverlappingItems = false;
  bool _canConsumeCharacters = false;
  float _maxItemsHeight = 0;
  float _maxItemsWidth = 0;

 private:
  using Notice = void (LevelDropArea::*)(LevelDropArea&, LevelItem&);

  bool EnsureLivingBeingProtection(LevelItem& item) const;
  bool AcceptsCharactersOn(LevelItem& item) const;
  float GetBaseWidthHere(LevelItem& item) const;
  Bounds1D GetEdgesAt(std::optional<float> y) const;
  void ShakeOffCarriedCharacter(LevelItem& item) const;
  void NotifyAllHierarchyParents(Notice notice, LevelItem& item);
};

}  // namespace game
