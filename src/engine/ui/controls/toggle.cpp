#include "engine/ui/controls/toggle.h"

#include "engine/ui/controls/toggle_group.h"
#include "engine/ui/graphic.h"

namespace engine {

REGISTER_COMPONENT(Toggle, Selectable, _isOn, _mark, _group, _onValueChanged, SetIsOn);

namespace {
constexpr float kMarkFadeSeconds = 0.1f;
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
  if (_group && IsActiveAndEnabled()) _group->Leave(*this);
  _group = group;
  if (_group && IsActiveAndEnabled()) {
    _group->Join(*this);
    if (_isOn) _group->NotifyOn(*this);
  }
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!_isOn);
}

void Toggle::OnActivate() {
  Selectable::OnActivate();
  if (_group) _group->Join(*this);
  ShowMark(true);
}

void Toggle::OnDeactivate() {
  if (_group) _group->Leave(*this);
  Selectable::OnDeactivate();
}

void Toggle::Set(bool isOn, bool notify) {
  if (isOn == _isOn) return;
  // The last one on in a group that must keep one stays on.
  if (!isOn && _group && IsActiveAndEnabled() && !_group->AllowsSwitchOff() && _group->GetActiveToggles().size() <= 1) {
    return;
  }
  _isOn = isOn;
  ShowMark(false);
  if (_isOn && _group && IsActiveAndEnabled()) _group->NotifyOn(*this);
  if (!notify) return;
  _onValueChanged(_isOn);
  OnValueChanged(_isOn);
}

void Toggle::ShowMark(bool atOnce) const {
  if (!_mark) return;
  _mark->FadeTint(Color::White().WithAlpha(_isOn ? 1.0f : 0.0f), atOnce ? 0 : kMarkFadeSeconds);
}

}  // namespace engine
