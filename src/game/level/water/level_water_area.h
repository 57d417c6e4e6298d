#pragma once

#include "game/level/areas/level_drop_area.h"

namespace game {

class LevelItemWaterLine;
class LevelWaterAreaItemHandler;

/// A drop area on which things float instead of standing. See docs/areas.md.
class LevelWaterArea : public LevelDropArea {
  ENGINE_TYPE(LevelWaterArea);

 public:
  /// The enabled ones.
  static inline PerRun<std::vector<Ref<LevelWaterArea>>> WaterList;
  /// The one whose outline is nearest. Null in a level without water.
  static Ref<LevelWaterArea> GetClosesetWater(Vector2 point);

  bool AllowCharacterSwimming() const { return _allowCharacterSwimming; }
  float GetDeepWaterYPosition() const { return _deepWaterYPosition; }
  Color GetWaterColor() const { return _waterColor; }
  Ref<LevelItemWaterLine> GetWaterLinePrefab() const { return _waterLinePrefab; }

  static LevelWaterAreaItemHandler& EnsureFloatingItemHandler(LevelItem& item);
  /// Draws the item as lying in this water.
  LevelWaterAreaItemHandler& SetItemForWaterArea(LevelItem& item, bool createWaterLineIfNeeded);
  /// Has whatever lies on the item, or is held by it, float with it.
  void SyncLevelItemsHierarchy(LevelItem& item);
  /// Those two together, with the item's own floating started afresh.
  LevelWaterAreaItemHandler& SetAfloat(LevelItem& item);
  /// Lowers a height until the item's lower half is within the water.
  float FixYPositionForWater(float fromY, LevelItem& item) const;

  bool CanConsumeCharacters() const override { return true; }
  bool ShouldAllowOverlappingItems() const override { return true; }
  Ref<SceneObject> GetParentWhileDragging() const override;
  Vector2 GetProperPositionToDropOnFromPosition(Vector2 fromPosition, LevelItem& item) override;
  void OverrideItemLandDestination(LevelItem& item, Vector2& destination) override;
  std::optional<Tween> OverrideItemFallTween(LevelItem& item) override;
  void OnItemBeginFall(LevelItem& item, float& landingY) override;
  void OnItemEndDrop(LevelItem& item) override;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnLevelPostInit() override;
  void SortTransformsByPositionTopToBottom(std::vector<Ref<SceneObject>>& children) const override;
  void OnAllHierarchyChildrenDropAreaItemEndDrop(LevelDropArea& child, LevelItem& item) override;

 private:
  void InitDeepScenery(const SceneObject& parent);

  // Settings
  /// What floats lower in the world than this is wholly under water, whose surface is then drawn here.
  float _deepWaterYPosition = std::numeric_limits<float>::lowest();
  Color _waterColor{0.36f, 0.72f, 0.88f, 0.65f};
  Ref<LevelItemWaterLine> _waterLinePrefab;
  /// Holds more deep scenery.
  Ref<SceneObject> _extraDeepItemsParent;
  /// An item from here is dragged under this area's parent.
  bool _keepItemWhileDragging = false;
  bool _allowCharacterSwimming = true;
};

}  // namespace game
