#pragma once

#include "engine/scene/call_list.h"
#include "engine/ui/controls/selectable.h"

namespace engine {

class ToggleGroup;

/// A control that a click switches on and off. Its mark shows while it is on; in a group, one on switches the others
/// off:
///
///     "Toggle": { "_isOn": true, "_mark": "Check", "_group": "..", "_onValueChanged": [...] }
class Toggle : public Selectable, public IPointerClickHandler {
  ENGINE_TYPE(Toggle);

 public:
  /// With the new value, after the calls that its data binds.
  Event<bool> OnValueChanged;

  bool IsOn() const { return _isOn; }
  /// Tells of a change.
  void SetIsOn(bool isOn) { Set(isOn, true); }
  void SetIsOnWithoutNotify(bool isOn) { Set(isOn, false); }
  Ref<ToggleGroup> GetGroup() const { return _group; }
  /// Leaves the group that it was in.
  void SetGroup(Ref<ToggleGroup> group);

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void Set(bool isOn, bool notify);
  void ShowMark(bool atOnce) const;

  // Settings
  bool _isOn = false;
  /// Shown while it is on, faded in and out.
  Ref<Graphic> _mark;
  Ref<ToggleGroup> _group;
  CallList _onValueChanged;
};

}  // namespace engine
