#pragma once

#include "engine/ui/ui_component.h"
#include "framework/mivo.h"

namespace mivo {

class ListPositionCtrl;

/// One box of a `ListPositionCtrl`, which shows one content slot. When it leaves one end of the list it comes back at
/// the other with the content next to its neighbour's.
class ListBox : public UiComponent {
  ENGINE_TYPE(ListBox);

 public:
  /// With the new position along the list, after every placement.
  Event<float> OnUpdatePosition;

  /// Takes the place and the content of its index; called by the control's `Init`.
  void Initialize(ListPositionCtrl& positionCtrl);
  int GetContentID() const { return _contentID; }
  int GetListBoxID() const { return _listBoxID; }
  /// Where it is along the list: y of a vertical one, x of a horizontal one.
  float GetMajorPosition() const;
  void ShowBoxInfo() const;
  /// Moves it along the list, round to the other end when it passes one.
  void UpdatePosition(float delta);

 private:
  friend class ListPositionCtrl;

  /// A curve over the span between two positions.
  struct CurveResolver {
    Curve _curve;
    float _minValue = 0;
    float _maxValue = 0;

    float Evaluate(float value) const;
  };

  bool IsVertical() const;
  void Place(float major);
  void UpdateScale(float major);
  void UpdateToLastContent();
  void UpdateToNextContent();
  bool IsShown() const { return GetObject().IsActiveSelf(); }
  /// Linear lists hide the boxes that have no content to show.
  void Hide(int& hiddenAtOldEnd, int& hiddenAtNewEnd);
  void Show(int& hiddenAtOldEnd);

  // Settings
  bool _useScaleCurve = true;

  int _listBoxID = 0;
  Ref<ListBox> _lastListBox;
  Ref<ListBox> _nextListBox;
  int _contentID = 0;
  Ref<ListPositionCtrl> _positionCtrl;
  CurveResolver _positionCurve;
  CurveResolver _scaleCurve;
  float _unitPos = 0;
  float _lowerBoundPos = 0;
  float _upperBoundPos = 0;
  float _changeSideLowerBoundPos = 0;
  float _changeSideUpperBoundPos = 0;
};

}  // namespace mivo
