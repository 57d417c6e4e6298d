#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/ui/ui_component.h"
#include "framework/mivo.h"

namespace engine {
class Canvas;
}

namespace mivo {

class ListBox;

/// What moves a carousel: each frame it tells how far every box goes along the list.
class IMovementCtrl {
 public:
  virtual ~IMovementCtrl() = default;
  virtual void SetMovement(float value, bool flag) = 0;
  virtual bool IsMovementEnded() const = 0;
  virtual float GetDistance(float deltaTime) = 0;
};

/// A carousel: lays its boxes out along one axis, moves them together by a drag, the wheel or calls, and carries a box
/// that leaves one end round to the other with the next content. It tells when it stops, and which box is in the
/// middle. Its owner places the boxes, fills the list and calls `Init`.
///
///     "ListPositionCtrl": { "_listBoxes": ["Box0", "Box1", "Box2"], "_alignMiddle": true,
///                           "_boxScaleCurve": [[0, 0.85], [0.5, 1], [1, 0.85]] }
class ListPositionCtrl : public UiComponent,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
  ENGINE_TYPE(ListPositionCtrl);

 public:
  ENGINE_NESTED_ENUM(ListType, Circular, Linear);
  ENGINE_NESTED_ENUM(ControlMode, Drag, Function, MouseWheel);
  ENGINE_NESTED_ENUM(Direction, Vertical, Horizontal);
  ENGINE_NESTED_ENUM(PositionState, Top, Middle, Bottom);

  /// After every `Init` of any carousel, and then `OnInstanceInitAction`.
  static inline StaticEvent<> OnInitAction;
  static inline StaticEvent<> OnInstanceInitAction;
  /// When any carousel comes to rest, with its box in the middle.
  static inline StaticEvent<Ref<ListBox>> OnStopAction;
  /// When a drag starts on any carousel.
  static inline StaticEvent<PointerEvent> OnBeginDragAction;
  Event<Ref<ListBox>> OnInstanceStopAction;
  Event<PointerEvent> OnInstanceBeginDragAction;

  ListPositionCtrl();
  ~ListPositionCtrl() override;

  /// Lays the boxes out from the start. Again after the boxes changed.
  void Init();
  /// Stops the list until the next `Init`; with `deleteAll`, destroys the boxes' objects.
  void ResetList(bool deleteAll);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event) override;

  /// Moves by `unitPos` times that. A box's step is 4 units, which the movement curve brings down to one spacing when
  /// it ends at 0.25.
  void SetUnitMove(int unit);
  void MoveOneUnitUp(int steps = 1) { SetUnitMove(kUnitsPerStep * steps); }
  void MoveOneUnitDown(int steps = 1) { SetUnitMove(-kUnitsPerStep * steps); }
  /// Brings that box to the middle by the shorter way round; backwards on a tie.
  void MoveToListBoxIndex(int listBoxIndex);
  void MoveToListBox(const ListBox& listBox);

  /// The box nearest to the middle, hidden or not. Null without boxes.
  Ref<ListBox> GetCenteredBox() const;
  /// -1 without boxes.
  int GetCenteredContentID() const;

  const std::vector<Ref<ListBox>>& GetListBoxes() const { return _listBoxes; }
  void SetListBoxes(std::vector<Ref<ListBox>> listBoxes) { _listBoxes = std::move(listBoxes); }
  float GetBoxDensity() const { return _boxDensity; }
  /// Takes effect at the next `Init`.
  void SetBoxDensity(float boxDensity) { _boxDensity = boxDensity; }
  ListType GetListType() const { return _listType; }
  Direction GetDirection() const { return _direction; }
  const Curve& GetBoxPositionCurve() const { return _boxPositionCurve; }
  const Curve& GetBoxScaleCurve() const { return _boxScaleCurve; }

  /// The spacing of neighbouring boxes, in canvas units.
  float GetUnitPos() const { return _unitPos; }
  float GetLowerBoundPos() const { return _lowerBoundPos; }
  float GetUpperBoundPos() const { return _upperBoundPos; }
  PositionState GetPositionState() const { return _positionState; }
  bool IsDragging() const { return _isDragging; }
  /// A unit move was asked for, and the list has not stopped since.
  bool IsMoving() const { return _isMoving; }

  /// The frame time, at most 0.1 s, so that a long frame does not throw the list far.
  static float GetDeltaTime();

 private:
  friend class ListBox;

  static constexpr int kUnitsPerStep = 4;
  static constexpr float kDefaultBoxDensity = 2;

  void OnFrame() override;
  void OnLateFrame() override;

  void InitPositionVars();
  void InitInputFunctions();
  void InitBoxDependency();
  /// Of the last drag step, in canvas units a second, as the finger lets go.
  float GetReleaseSpeed() const;
  void ScrollDeltaHandler(Vector2 wheel);
  void FindDeltaDistanceToCenter();
  void UpdatePositionState();
  void RaiseBoxClick(int contentID) { _onBoxClick(contentID); }

  // Settings
  ListType _listType = ListType::Circular;
  ControlMode _controlMode = ControlMode::Drag;
  /// In drag mode, the nearest box comes to the middle once a glide has slowed down.
  bool _alignMiddle = false;
  Direction _direction = Direction::Vertical;
  /// Box 0 is at the upper or right end.
  std::vector<Ref<ListBox>> _listBoxes;
  /// How many spacings there are in half of the length.
  float _boxDensity = kDefaultBoxDensity;
  /// Across the list, in upper bounds, over where a box is along it, from 0 at the lower end to 1 at the upper.
  Curve _boxPositionCurve = Curve::Linear(0, 0, 1, 0);
  /// Over the same.
  Curve _boxScaleCurve = Curve::Linear(0, 1, 1, 1);
  /// The share of the release speed over time in drag mode; the share of a unit move done, in the others.
  Curve _boxMovementCurve{{{0, 1, 0, -2.5f}, {1, 0, 0, 0}}};
  /// Called with the content id of a box that is clicked.
  CallList _onBoxClick;

  Ref<Canvas> _parentCanvas;
  float _canvasMaxPos = 0;
  float _unitPos = 0;
  float _lowerBoundPos = 0;
  float _upperBoundPos = 0;
  std::unique_ptr<IMovementCtrl> _movementCtrl;
  float _deltaInputPos = 0;
  /// The frame of that step.
  int _deltaInputFrame = 0;
  /// What brings the nearest shown box to the middle.
  float _deltaDistanceToCenter = 0;
  PositionState _positionState = PositionState::Middle;
  /// In a linear list, the boxes hidden past the first content and past the last.
  int _numOfUpperDisabledBoxes = 0;
  int _numOfLowerDisabledBoxes = 0;
  int _maxNumOfDisabledBoxes = 0;
  bool _isInited = false;
  bool _isStopped = false;
  bool _isDragging = false;
  bool _isMoving = false;
};

}  // namespace mivo
