#include "engine/ui/controls/toggle_group.h"

#include <algorithm>

#include "engine/ui/controls/toggle.h"

namespace engine {

REGISTER_COMPONENT(ToggleGroup, Component, _allowSwitchOff, SetAllowSwitchOff, SetAllTogglesOff);

bool ToggleGroup::AnyTogglesOn() const {
  return std::ranges::any_of(_toggles, [](const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); });
}

std::vector<Ref<Toggle>> ToggleGroup::GetActiveToggles() const {
  std::vector<Ref<Toggle>> on;
  for (const Ref<Toggle>& toggle : _toggles) {
    if (toggle && toggle->IsOn()) on.push_back(toggle);
  }
  return on;
}

void ToggleGroup::SetAllTogglesOff() {
  const bool allowed = std::exchange(_allowSwitchOff, true);
  // A copy, because the calls of a toggle may change the group.
  for (const Ref<Toggle>& toggle : std::vector(_toggles)) {
    if (toggle) toggle->SetIsOn(false);
  }
  _allowSwitchOff = allowed;
}

void ToggleGroup::Join(Toggle& toggle) {
  if (std::ranges::find(_toggles, Ref<Toggle>(&toggle)) == _toggles.end()) _toggles.emplace_back(&toggle);
}

void ToggleGroup::Leave(Toggle& toggle) { std::erase(_toggles, Ref<Toggle>(&toggle)); }

void ToggleGroup::NotifyOn(Toggle& toggle) {
  for (const Ref<Toggle>& other : std::vector(_toggles)) {
    if (other && other != Ref<Toggle>(&toggle)) other->SetIsOn(false);
  }
}

void ToggleGroup::OnStart() {
  // Data may switch on more than one, or none.
  const std::vector<Ref<Toggle>> on = GetActiveToggles();
  if (!on.empty()) {
    NotifyOn(*on.front());
  } else if (!_allowSwitchOff && !_toggles.empty() && _toggles.front()) {
    _toggles.front()->SetIsOn(true);
  }
}

}  // namespace engine
