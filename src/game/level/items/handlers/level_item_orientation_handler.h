#pragma once

#include "engine/tween/tween.h"
#include "game/core/persistence/has_persistent_data.h"
#include "game/core/persistence/records/item_records.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class LevelDropArea;
class LevelItem;

/// Lets a book stand on a shelf and lie on a table, by turning the child that shows it. That child's sprite has its
/// pivot in the middle.
class LevelItemOrientationHandler : public Component, public IHasPersistentData {
  ENGINE_TYPE(LevelItemOrientationHandler);

 public:
  /// Measures the sprite. Call it again after changing that.
  void Init();

  /// `None` after a custom rotation or position.
  ItemOrientationType GetCurrentOrientationType() const { return _currentOrientationType; }
  ItemOrientationType GetOrientationWhileDragging() const { return _orientationWhileDragging; }
  bool ShouldForceDropAreaOrientationOnLand() const { return _shouldForceDropAreaOrientationOnLand; }
  Vector2 GetSizeForOrientation(ItemOrientationType type) const;
  float GetBottomWidthForOrientation(ItemOrientationType type) const;

  /// What lay on the item in its other orientation falls off.
  void SetOrientation(ItemOrientationType type, bool snap = false, bool force = false);
  void ForceStand(bool snap) { SetOrientation(ItemOrientationType::Stand, snap, true); }
  void ForceLay(bool snap) { SetOrientation(ItemOrientationType::Lay, snap, true); }

  // These change the look alone.
  void SnapToStand() { SnapTo(_standExtent.y, _standAngle); }
  void SnapToLay() { SnapTo(_layExtent.y, _layAngle); }
  void PlayStandTween() { TweenTo(_standExtent.y, _standAngle); }
  void PlayLayTween() { TweenTo(_layExtent.y, _layAngle); }
  void SnapTo(float y, float angle);

  void SetCustomRotation(float angle);
  void SetCustomPosition(Vector2 position);

  // None of these turns an item that carries others.
  void OnBeginDrag();
  void OnPutInCharacterHand();
  void OnHangOnArea();

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  void OnCreate() override { Init(); }
  void TweenTo(float y, float angle);
  void StopTurning();

  // Settings
  /// The child that is turned: that of the first sprite below, unless it is set.
  Ref<SceneObject> _gameObject;
  Ref<SpriteRenderer> _spriteRenderer;
  float _layAngle = 90;
  float _standAngle = 0;
  ItemOrientationType _orientationWhileDragging = ItemOrientationType::Stand;
  bool _useCharacterHandAngle = false;
  float _characterHandAngle = 0;
  bool _useHangAreaAngle = false;
  float _hangAreaAngle = 0;
  /// The item's own drop area in each orientation, if it has one.
  Ref<LevelDropArea> _standDropArea;
  Ref<LevelDropArea> _layDropArea;
  /// 0 takes the sprite's.
  float _standBottomWidth = 0;
  float _layBottomWidth = 0;
  /// Turns as an area asks even while it carries others.
  bool _shouldForceDropAreaOrientationOnLand = false;

  Ref<LevelItem> _levelItem;
  ItemOrientationType _currentOrientationType = ItemOrientationType::None;
  Vector2 _standExtent;
  Vector2 _layExtent;
  Tween _rise;
  Tween _turn;
};

}  // namespace game
