/*
 * Moves one box of a carousel and, when it passes one end, carries it to the other and gives it
 * new content. Initialize must run first, since it takes the bounds and curves from the position
 * control. New content IDs follow from the neighbouring boxes, and in a linear list the control's
 * counts of hidden boxes are updated along with them.
 */
#include "features/carousel/list_box.h"

#include "engine/ui/controls/button.h"
#include "features/carousel/list_position_ctrl.h"
#include "framework/utils/logging.h"

namespace mivo {

REGISTER_COMPONENT(ListBox, UiComponent, _useScaleCurve);

float ListBox::CurveResolver::Evaluate(float value) const {
  // Equal bounds would divide by zero, so they read the curve at 0.
  if (_maxValue == _minValue) return _curve.Evaluate(0);
  return _curve.Evaluate(Clamp((value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f));
}

void ListBox::Initialize(ListPositionCtrl& positionCtrl) {
  _positionCtrl = positionCtrl;
  _unitPos = positionCtrl.GetUnitPos();
  _lowerBoundPos = positionCtrl.GetLowerBoundPos();
  _upperBoundPos = positionCtrl.GetUpperBoundPos();
  // Two boxes would both wrap at once in a narrowed span, so theirs is widened.
  const float changeSideFactor = positionCtrl.GetListBoxes().size() == 2 ? -0.5f : 0.5f;
  // With a unit of 100 and bounds of -300 and 300, a box changes sides at -250 and 250; with two
  // boxes, at -350 and 350.
  _changeSideLowerBoundPos = _lowerBoundPos + _unitPos * changeSideFactor;
  _changeSideUpperBoundPos = _upperBoundPos - _unitPos * changeSideFactor;
  _positionCurve = {positionCtrl.GetBoxPositionCurve(), _changeSideLowerBoundPos, _changeSideUpperBoundPos};
  _scaleCurve = {positionCtrl.GetBoxScaleCurve(), _changeSideLowerBoundPos, _changeSideUpperBoundPos};

  const int count = static_cast<int>(positionCtrl.GetListBoxes().size());
  // Five boxes 100 apart start at 200 for ID 0 down to -200 for ID 4, as 5 / 2 is cut to 2.
  const float major = _unitPos * static_cast<float>(count / 2 - _listBoxID);
  Place(major);
  OnUpdatePosition(major);
  _contentID = _listBoxID;

  if (const Ref<Button> button = GetComponent<Button>()) {
    // Removing first keeps a repeated Initialize from adding a second handler. The handler reads
    // the content ID at the click, so it reports what the box holds then.
    button->OnClick.Remove(this);
    button->OnClick.Add(this, [this] { _positionCtrl->RaiseBoxClick(_contentID); });
  }
}

float ListBox::GetMajorPosition() const {
  const Vector2 position = GetObject().GetLocalPosition();
  return IsVertical() ? position.y : position.x;
}

void ListBox::ShowBoxInfo() const {
  Utils::SystemLog(fmt::format("Box ID: {}, Content ID: {}", _listBoxID, _contentID));
}

void ListBox::UpdatePosition(float delta) {
  float major = GetMajorPosition() + delta;
  if (major < _changeSideLowerBoundPos) {
    // Shifts by the whole span less one unit: with bounds of -300 and 300 and a unit of 100, -260
    // becomes 240.
    major = major - _lowerBoundPos + _upperBoundPos - _unitPos;
    Place(major);
    UpdateToLastContent();
  } else if (major > _changeSideUpperBoundPos) {
    major = major - _upperBoundPos + _lowerBoundPos + _unitPos;
    Place(major);
    UpdateToNextContent();
  } else {
    Place(major);
  }
  OnUpdatePosition(major);
}

bool ListBox::IsVertical() const { return _positionCtrl->GetDirection() == ListPositionCtrl::Direction::Vertical; }

void ListBox::Place(float major) {
  const float passive = _positionCurve.Evaluate(major) * _upperBoundPos;
  const Vector3 position = GetObject().GetLocalPosition3D();
  GetObject().SetLocalPosition3D(IsVertical() ? Vector3(passive, major, position.z)
                                              : Vector3(major, passive, position.z));
  UpdateScale(major);
}

void ListBox::UpdateScale(float major) {
  if (!_useScaleCurve) return;
  const float scale = _scaleCurve.Evaluate(major);
  GetObject().SetLocalScale(scale);
}

void ListBox::UpdateToLastContent() {
  const int count = static_cast<int>(_positionCtrl->GetListBoxes().size());
  // The box now sits before _nextListBox, so it takes the preceding content, wrapping from 0 to
  // the last.
  _contentID = _nextListBox->GetContentID() - 1;
  if (_contentID < 0) _contentID = count - 1;
  if (_positionCtrl->GetListType() != ListPositionCtrl::ListType::Linear) return;

  ListPositionCtrl& control = *_positionCtrl;
  // Having wrapped to the last content, or sitting before a hidden neighbour, means that the box
  // lies beyond the start of a linear list.
  if (_contentID == count - 1 || !_nextListBox->IsShown()) {
    Hide(control._numOfLowerDisabledBoxes, control._numOfUpperDisabledBoxes);
  } else {
    Show(control._numOfLowerDisabledBoxes);
  }
}

void ListBox::UpdateToNextContent() {
  const int count = static_cast<int>(_positionCtrl->GetListBoxes().size());
  _contentID = _lastListBox->GetContentID() + 1;
  if (_contentID == count) _contentID = 0;
  if (_positionCtrl->GetListType() != ListPositionCtrl::ListType::Linear) return;

  ListPositionCtrl& control = *_positionCtrl;
  // Content 0 here means that the box has run past the end of the list.
  if (_contentID == 0 || !_lastListBox->IsShown()) {
    Hide(control._numOfUpperDisabledBoxes, control._numOfLowerDisabledBoxes);
  } else {
    Show(control._numOfUpperDisabledBoxes);
  }
}

// A box that was already hidden moves its count from the old end to the new one; a shown box only
// adds to the new end.
void ListBox::Hide(int& hiddenAtOldEnd, int& hiddenAtNewEnd) {
  if (!IsShown()) --hiddenAtOldEnd;
  GetObject().SetActive(false);
  ++hiddenAtNewEnd;
}

void ListBox::Show(int& hiddenAtOldEnd) {
  // A shown box is in neither count, so nothing may be subtracted for it.
  if (IsShown()) return;
  GetObject().SetActive(true);
  --hiddenAtOldEnd;
}

}  // namespace mivo
