/*
 * Runs a carousel frame by frame. Init works out the spacing, builds the movement control for the
 * mode and links the boxes in a ring; until then input and frames do nothing. Drags, the wheel and
 * the move calls just hand a value to the movement control, which OnFrame turns into one distance
 * for all boxes. OnLateFrame measures how far the nearest shown box is from the middle and, in a
 * linear list, whether an end is reached; the movement control reads both back through callbacks.
 */
#include "features/carousel/list_position_ctrl.h"

#include "engine/ui/canvas.h"
#include "features/carousel/free_movement_ctrl.h"
#include "features/carousel/list_box.h"
#include "features/carousel/unit_movement_ctrl.h"
#include "framework/utils/logging.h"

namespace mivo {
namespace {

constexpr float kMaxDeltaTime = 0.1f;
/// Of a spacing: how far a drag may carry the end of a linear list past the middle, and how far it bounces.
constexpr float kOverGoingShare = 0.3f;
/// Within this of the middle, the end box of a linear list counts as there.
constexpr float kCenteredTolerance = 0.0001f;

}  // namespace

REGISTER_COMPONENT(ListPositionCtrl, UiComponent, _listType, _controlMode, _alignMiddle, _direction, _listBoxes,
                   _boxDensity, _boxPositionCurve, _boxScaleCurve, _boxMovementCurve, _onBoxClick, Init, MoveOneUnitUp,
                   MoveOneUnitDown, MoveToListBoxIndex);

ListPositionCtrl::ListPositionCtrl() = default;
ListPositionCtrl::~ListPositionCtrl() = default;

// The order matters: the movement control takes its threshold from the spacing, and a box needs
// its index before Initialize places it. _isInited is set before the events, so a listener can
// already start a move.
void ListPositionCtrl::Init() {
  InitPositionVars();
  InitInputFunctions();
  InitBoxDependency();
  _maxNumOfDisabledBoxes = static_cast<int>(_listBoxes.size()) / 2;
  for (const Ref<ListBox>& box : _listBoxes) box->Initialize(*this);
  _isInited = true;
  OnInitAction();
  OnInstanceInitAction();
}

// Clearing _isInited is what stops the list, as the input and frame handlers test it first. The
// entries of _listBoxes stay even when their objects are destroyed, so SetListBoxes has to bring
// new ones before the next Init.
void ListPositionCtrl::ResetList(bool deleteAll) {
  _isInited = false;
  if (!deleteAll) return;
  for (const Ref<ListBox>& box : _listBoxes) {
    if (box) box->GetObject().Destroy();
  }
}

void ListPositionCtrl::OnBeginDrag(const PointerEvent& event) {
  if (!_isInited) return;
  _isDragging = true;
  OnBeginDragAction(event);
  OnInstanceBeginDragAction(event);
}

void ListPositionCtrl::OnDrag(const PointerEvent& event) {
  if (!_isInited || _controlMode != ControlMode::Drag) return;
  const float pixels = _direction == Direction::Vertical ? event.delta.y : event.delta.x;
  // Boxes move in canvas units: 30 pixels at a scale factor of 1.5 are 20 units.
  _deltaInputPos = pixels / (_parentCanvas ? _parentCanvas->GetScaleFactor() : 1);
  _deltaInputFrame = Time::GetFrame();
  _movementCtrl->SetMovement(_deltaInputPos, true);
}

void ListPositionCtrl::OnEndDrag(const PointerEvent&) {
  if (!_isInited) return;
  // The flag tells a release, which carries a speed, from a drag step, which carries a distance.
  if (_controlMode == ControlMode::Drag) _movementCtrl->SetMovement(GetReleaseSpeed(), false);
  _isDragging = false;
}

float ListPositionCtrl::GetReleaseSpeed() const {
  // The pointer says nothing while it rests, so a finger that stood still before it let go throws nothing, however
  // fast its last step was.
  if (Time::GetFrame() - _deltaInputFrame > 1) return 0;
  // Nor does a frame of no time, as while the game stands still.
  const float deltaTime = GetDeltaTime();
  // A last step of 12 units with a frame time of 0.02 s gives 600 units a second.
  return deltaTime > 0 ? _deltaInputPos / deltaTime : 0;
}

void ListPositionCtrl::OnScroll(const PointerEvent& event) {
  if (_isInited && _controlMode == ControlMode::MouseWheel) ScrollDeltaHandler(event.wheel);
}

void ListPositionCtrl::SetUnitMove(int unit) {
  if (!_isInited) return;
  _isMoving = true;
  _movementCtrl->SetMovement(_unitPos * static_cast<float>(unit), false);
}

void ListPositionCtrl::MoveToListBoxIndex(int listBoxIndex) {
  const int count = static_cast<int>(_listBoxes.size());
  if (listBoxIndex < 0 || listBoxIndex >= count) {
    return Utils::SystemLogError(fmt::format("listBoxIndex out of range! listBoxIndex[{}]", listBoxIndex), this);
  }
  // With 5 boxes and box 4 in the middle, index 1 is 2 steps forward and 3 backward, so the list
  // moves by 8 units. Adding count keeps the remainders from going negative. An empty list does
  // not get here, since no index is in range.
  const int centered = GetCenteredBox()->GetListBoxID();
  const int forward = (listBoxIndex - centered + count) % count;
  const int backward = (centered - listBoxIndex + count) % count;
  if (forward < backward) {
    SetUnitMove(kUnitsPerStep * forward);
  } else {
    SetUnitMove(-kUnitsPerStep * backward);
  }
}

void ListPositionCtrl::MoveToListBox(const ListBox& listBox) {
  const auto found = std::ranges::find_if(_listBoxes, [&](const Ref<ListBox>& box) { return box == &listBox; });
  // A box that is not in the list becomes -1, which MoveToListBoxIndex logs and refuses.
  MoveToListBoxIndex(found == _listBoxes.end() ? -1 : static_cast<int>(found - _listBoxes.begin()));
}

Ref<ListBox> ListPositionCtrl::GetCenteredBox() const {
  Ref<ListBox> centered;
  float nearest = std::numeric_limits<float>::infinity();
  for (const Ref<ListBox>& box : _listBoxes) {
    const float distance = std::abs(box->GetMajorPosition());
    if (distance < nearest) {
      nearest = distance;
      centered = box;
    }
  }
  return centered;
}

int ListPositionCtrl::GetCenteredContentID() const {
  const Ref<ListBox> centered = GetCenteredBox();
  return centered ? centered->GetContentID() : -1;
}

float ListPositionCtrl::GetDeltaTime() { return std::min(Time::GetDelta(), kMaxDeltaTime); }

void ListPositionCtrl::OnFrame() {
  if (!_isInited) return;
  if (_movementCtrl->IsMovementEnded()) {
    // Without this the stop events would be raised on every frame of a rest instead of once.
    if (_isStopped) return;
    _isStopped = true;
    _isMoving = false;
    // A list without boxes has none to tell of.
    if (const Ref<ListBox> centered = GetCenteredBox()) {
      OnStopAction(centered);
      OnInstanceStopAction(centered);
    }
    return;
  }
  _isStopped = false;
  const float distance = _movementCtrl->GetDistance(GetDeltaTime());
  for (const Ref<ListBox>& box : _listBoxes) box->UpdatePosition(distance);
}

void ListPositionCtrl::OnLateFrame() {
  if (!_isInited) return;
  FindDeltaDistanceToCenter();
  if (_listType == ListType::Linear) UpdatePositionState();
}

void ListPositionCtrl::InitPositionVars() {
  _parentCanvas = GetComponentInParent<Canvas>(Include::Inactive);
  const Vector2 size = GetRectTransform().GetSize();
  _canvasMaxPos = (_direction == Direction::Vertical ? size.y : size.x) / 2;
  // A template, which may come from the server, may leave the density out: that would put the boxes at infinity.
  if (!(_boxDensity > 0) || !std::isfinite(_boxDensity)) {
    // The negated comparison lets NaN in here too, as NaN is not above 0.
    Utils::SystemLogError(fmt::format("boxDensity[{}] is not above 0", _boxDensity), this);
    _boxDensity = kDefaultBoxDensity;
  }
  _unitPos = _canvasMaxPos / _boxDensity;

  const int count = static_cast<int>(_listBoxes.size());
  const int half = count / 2;
  _lowerBoundPos = _unitPos * static_cast<float>(-half - 1);
  _upperBoundPos = _unitPos * static_cast<float>(half + 1);
  // The bounds lie one spacing past the outermost boxes of an evenly centred row. At a spacing of
  // 150, five boxes give 450 either way; four have no box in the middle, so half a spacing comes
  // off and leaves 375.
  if (count % 2 == 0) {
    _lowerBoundPos += _unitPos / 2;
    _upperBoundPos -= _unitPos / 2;
  }
}

void ListPositionCtrl::InitInputFunctions() {
  const float overGoingThreshold = _unitPos * kOverGoingShare;
  const auto getAligningDistance = [this] { return _deltaDistanceToCenter; };
  const auto getPositionState = [this] { return _positionState; };
  if (_controlMode == ControlMode::Drag) {
    _movementCtrl = std::make_unique<FreeMovementCtrl>(_boxMovementCurve, _alignMiddle, overGoingThreshold,
                                                       getAligningDistance, getPositionState);
  } else {
    _movementCtrl = std::make_unique<UnitMovementCtrl>(_boxMovementCurve, overGoingThreshold, getAligningDistance,
                                                       getPositionState);
  }
}

void ListPositionCtrl::InitBoxDependency() {
  const int count = static_cast<int>(_listBoxes.size());
  for (int i = 0; i < count; ++i) {
    ListBox& box = *_listBoxes[i];
    box._listBoxID = i;
    // The ring closes here: of 5 boxes, box 0 has box 4 before it, and box 4 has box 0 after it.
    box._lastListBox = _listBoxes[(i - 1 + count) % count];
    box._nextListBox = _listBoxes[(i + 1) % count];
  }
}

void ListPositionCtrl::ScrollDeltaHandler(Vector2 wheel) {
  // Otherwise a wheel turned only sideways would count as turned down and move the list a step.
  if (wheel.y == 0) return;
  // The wheel turned up moves a vertical list up, and a horizontal one to the left.
  const bool onward = (wheel.y > 0) == (_direction == Direction::Vertical);
  SetUnitMove(onward ? kUnitsPerStep : -kUnitsPerStep);
}

void ListPositionCtrl::FindDeltaDistanceToCenter() {
  _deltaDistanceToCenter = std::numeric_limits<float>::infinity();
  for (const Ref<ListBox>& box : _listBoxes) {
    // A hidden box must not draw the list towards an empty slot. With no active box the distance
    // stays infinite.
    if (!box->IsActiveAndEnabled()) continue;
    const float toCenter = -box->GetMajorPosition();
    if (std::abs(toCenter) < std::abs(_deltaDistanceToCenter)) _deltaDistanceToCenter = toCenter;
  }
}

void ListPositionCtrl::UpdatePositionState() {
  if (_isStopped) {
    // A list at rest counts as in the middle even at an end, so UnitMovementCtrl starts a move
    // from there instead of bouncing at once.
    _positionState = PositionState::Middle;
  } else if (_numOfUpperDisabledBoxes >= _maxNumOfDisabledBoxes && _deltaDistanceToCenter > -kCenteredTolerance) {
    // With 5 boxes the limit is 2 hidden ones. A nearest box at -5 gives a distance of 5: the
    // first content has gone below the middle, and the list still counts as at its top.
    _positionState = PositionState::Top;
  } else if (_numOfLowerDisabledBoxes >= _maxNumOfDisabledBoxes && _deltaDistanceToCenter < kCenteredTolerance) {
    _positionState = PositionState::Bottom;
  } else {
    _positionState = PositionState::Middle;
  }
}

}  // namespace mivo
