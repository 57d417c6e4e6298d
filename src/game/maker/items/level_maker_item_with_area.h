#pragma once

#include "game/maker/items/level_maker_item.h"

namespace game {

class LevelItemAreaBase;

/// A piece with a footprint, which must lie where its kind may stand and overlap no other footprint of its layer.
/// Let go in a bad place, it slides to the nearest good one in view; with none, it turns red and bobs until it is
/// moved, and it is gone if it still floats when maker mode ends or the room is left.
class LevelMakerItemWithArea : public LevelMakerItem {
  ENGINE_TYPE(LevelMakerItemWithArea);

 public:
  bool IsFloatingInABadPosition = false;

  Ref<LevelItemAreaBase> GetArea() const { return _area; }
  bool ShouldUpdateLight() const override { return _isInGoodPosition; }
  bool IsInGoodPosition() const { return _isInGoodPosition; }

  virtual std::vector<Vector2> GetPositionsForGoodPlaceToDropTest() = 0;
  virtual bool IsCurrentPositionGoodForDrop() { return !IsAreaTouchingAnOtherArea(); }
  /// A second footprint, which also must not overlap.
  virtual Ref<LevelItemAreaBase> GetExtraArea() const { return nullptr; }

  void SetIsInGoodPosition(bool isInGoodPosition);
  void StartFloating();
  /// Tries the candidate places, nearest first if asked, and takes the first good one.
  bool TryDropOnAGoodPlace(bool useTween, bool useClosestPosition);
  bool IsAreaTouchingAnOtherArea();
  /// Sets down the level items that stand on it, and destroys it.
  void DestroyWhileFloating();

 protected:
  void OnCreate() override;

  void OnBeginDragInternal(const PointerEvent& event) override;
  void OnSyncPosition(Vector2 pointerPosition) override;
  void OnEndDragInternal(const PointerEvent& event) override;

  /// Half the visible width, less a margin, around the camera: the reach of the search for a place.
  static float GetSearchHalfWidth();
  static Vector2 GetCameraPosition();
  /// Rows from `bottom` toward `top`, each of columns across the search's reach.
  static std::vector<Vector2> MakeSearchGrid(float bottom, float top);

  // Settings
  Ref<LevelItemAreaBase> _area;

 private:
  void OnPrepareBeforeSceneLoad();
  void SlideTo(Vector2 position);
  void StopFloating();

  Ref<SpriteRenderer> _outlineSpriteRenderer;
  bool _isInGoodPosition = true;
  /// The pause save leaves a floating piece out, as a bad placement is never saved.
  bool _isLeftOutOfSaves = false;
};

/// Lies or stands on the floor: its footprint lies wholly on a floor area.
class LevelMakerFloorItem : public LevelMakerItemWithArea {
  ENGINE_TYPE(LevelMakerFloorItem);

 public:
  std::vector<Vector2> GetPositionsForGoodPlaceToDropTest() override;
  bool IsCurrentPositionGoodForDrop() override;
  bool IsAreaFullyInsideFloor() const;
};

/// Hangs on a wall: its footprint lies wholly on a wall area.
class LevelMakerWallItem : public LevelMakerItemWithArea {
  ENGINE_TYPE(LevelMakerWallItem);

 public:
  std::vector<Vector2> GetPositionsForGoodPlaceToDropTest() override;
  bool IsCurrentPositionGoodForDrop() override;
  bool IsAreaFullyInsideWall() const;
};

/// Stands on the floor against the wall, on the room's floor line, which it snaps to.
class LevelMakerWallFloorItem : public LevelMakerItemWithArea {
  ENGINE_TYPE(LevelMakerWallFloorItem);

 public:
  std::vector<Vector2> GetPositionsForGoodPlaceToDropTest() override;
  bool IsCurrentPositionGoodForDrop() override;
  Ref<LevelItemAreaBase> GetExtraArea() const override { return _wallArea; }
  /// Where it would stand on the floor line nearest to that point.
  Vector2 GetProperPosition(Vector2 from) const;

 protected:
  Vector2 GetDragPositionForThisFramePreModifications(Vector2 position) override;
  Vector2 GetDragPositionForThisFramePostModifications(Vector2 position) override;

 private:
  // Settings
  Ref<LevelItemAreaBase> _wallArea;
};

}  // namespace game
