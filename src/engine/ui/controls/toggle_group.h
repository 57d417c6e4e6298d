#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Toggle;

/// Keeps at most one of its toggles on, and, unless it may be left with none, exactly one.
class ToggleGroup : public Component {
  ENGINE_TYPE(ToggleGroup);

 public:
  bool AllowsSwitchOff() const { return _allowSwitchOff; }
  void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }
  bool AnyTogglesOn() const;
  /// Those of its active toggles that are on, in the order in which they joined.
  std::vector<Ref<Toggle>> GetActiveToggles() const;
  /// Even when it may not be left with none.
  void SetAllTogglesOff();

  /// Called by the toggles.
  void Join(Toggle& toggle);
  void Leave(Toggle& toggle);
  /// Switches the others off.
  void NotifyOn(Toggle& toggle);

 private:
  void OnStart() override;

  // Settings
  bool _allowSwitchOff = false;

  std::vector<Ref<Toggle>> _toggles;
};

}  // namespace engine
