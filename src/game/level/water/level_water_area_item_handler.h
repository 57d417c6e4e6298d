#pragma once

#include "game/level/water/level_water_area_item_handler_base.h"

namespace engine {
struct PointerEvent;
}

namespace game {

class CShape;
class LevelAreaBase;
class LevelCharacter;
class LevelDropArea;
class LevelItem;

/// Floats the item on its object. The water adds it at the first touch, and it stays for the next swim.
/// Whatever lies on a floating item, or is held by one, has that item's handler as parent and shares its surface.
class LevelWaterAreaItemHandler : public LevelWaterAreaItemHandlerBase {
  ENGINE_TYPE(LevelWaterAreaItemHandler);

 public:
  /// For an item that lands itself, as a fishing rod's bait does: a landing then leaves it in the water.
  bool IgnoreEndLandEvent = false;

  void InitIfNeeded();
  void CreateWaterLineIfNeeded();
  void StartInWaterRoutine() { RestartRoutine(_inWaterRoutine, InWaterRoutine()); }
  void StopInWaterRoutine() { _inWaterRoutine.Stop(); }
  bool IsInWaterRoutineRunning() const { return _inWaterRoutine.IsRunning(); }
  void SyncWaterPosition();
  /// Draws the surface at this height, for an item that something else keeps in the water.
  void SetWaterYPosition(float y) { SetWaterTargetYPosition(y); }
  /// Sinks a little, and then bobs.
  void Dip();
  void PlayFloatingTween(float delay) override;
  /// With all that it carries.
  void GetOutOfWater();

  /// The top of the chain of parents. Null for an item that floats by itself.
  Ref<LevelWaterAreaItemHandler> GetRootItemHandler() const;
  /// A link that would close a circle is logged and refused.
  void SetItemHandlerParent(LevelWaterAreaItemHandler& parent);
  void DetachFromCurrentItemHandlerParent();
  /// Takes as parent what the item lies on, sits on or is held by.
  void AttachToCarrier();

 private:
  void OnCreate() override;
  void OnTeardown() override { DetachFromCurrentItemHandlerParent(); }

  Routine InWaterRoutine();
  std::vector<Ref<CShape>> FindObstacles() const;
  bool HasLeftWater(const std::vector<Ref<CShape>>& obstacles) const;
  void Tilt(float degrees);
  Bounds GetItemBounds() const;
  float GetSkeletonScale() const;

  void SyncWaterLine();
  bool ShouldShowWaterLine() const;
  bool IsWaterLineVisibleInParents() const;

  void OnBeginDrag(const PointerEvent& event);
  void OnEndDrag(const PointerEvent& event);
  void OnBeginLand(Ref<LevelAreaBase> area);
  void OnEndLand(Ref<LevelDropArea> area);
  void OnCharacterPutClothing();
  void FloatWith(LevelItem& carrier, bool createWaterLine = true);

  Ref<LevelItem> _levelItem;
  /// Null for any other item.
  Ref<LevelCharacter> _character;
  bool _didInit = false;
  RoutineHandle _inWaterRoutine;
  /// Set while a character swims.
  std::optional<float> _curveMultiplierBeforeDrag;

  Ref<LevelWaterAreaItemHandler> _parentItemHandler;
  std::vector<Ref<LevelWaterAreaItemHandler>> _childrenItemHandler;
};

}  // namespace game
