/*
 * Boils interactability, press and selection down to one state, and shows it as a tint, a swapped
 * sprite or an animator trigger. Pointer and selection events only set a flag and call
 * RefreshState, which shows the result if the state has changed. Activation and deactivation
 * bypass that check and show their state at once, without a fade.
 */
#include "engine/ui/controls/selectable.h"

#include "engine/input/event_system.h"
#include "engine/render/sprite.h"
#include "engine/tween/animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/sprite_image.h"

namespace engine {

REGISTER_COMPONENT(Selectable, UiComponent, _interactable, _transition, _target, _normalColor, _pressedColor,
                   _disabledColor, _selectedColor, _fadeSeconds, _pressedSprite, _selectedSprite, _disabledSprite,
                   _normalTrigger, _pressedTrigger, _selectedTrigger, _disabledTrigger, SetInteractable);

bool Selectable::IsInteractable() const {
  if (!_interactable) return false;
  // Climbs to the root, so one enabled group that is not interactable switches off everything
  // below it, and no group further down can undo that.
  for (Ref<SceneObject> object = GetObject(); object; object = object->GetParent()) {
    const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>();
    if (group && group->IsEnabled() && !group->IsInteractable()) return false;
  }
  return true;
}

void Selectable::SetInteractable(bool interactable) {
  _interactable = interactable;
  RefreshState();
}

Color Selectable::GetTint(State state) const {
  switch (state) {
    case State::Pressed: return _pressedColor;
    case State::Selected: return _selectedColor.value_or(_normalColor);
    case State::Disabled: return _disabledColor;
    case State::Normal: break;
  }
  return _normalColor;
}

Shared<Sprite> Selectable::GetSprite(State state) const {
  switch (state) {
    case State::Pressed: return _pressedSprite;
    case State::Selected: return _selectedSprite;
    case State::Disabled: return _disabledSprite;
    case State::Normal: break;
  }
  return nullptr;
}

const std::string& Selectable::GetTrigger(State state) const {
  switch (state) {
    case State::Pressed: return _pressedTrigger;
    case State::Selected: return _selectedTrigger;
    case State::Disabled: return _disabledTrigger;
    case State::Normal: break;
  }
  return _normalTrigger;
}

Ref<Graphic> Selectable::GetTargetGraphic() const { return _target ? _target : GetComponent<Graphic>(); }

void Selectable::RefreshState() {
  // Flags may change while inactive; OnActivate works the state out afresh.
  if (!IsActiveAndEnabled()) return;
  const State state = WorkOutState();
  if (std::exchange(_state, state) != state) ShowState(state, false);
}

void Selectable::OnPointerDown(const PointerEvent& event) {
  if (const Ref<EventSystem> system = EventSystem::Current(); system && IsInteractable()) {
    system->SetSelectedObject(GetObject(), event);
  }
  // Set even when not interactable. WorkOutState hides it behind Disabled, so a control that is
  // switched on in mid-press shows as pressed.
  _isPressed = true;
  RefreshState();
}

void Selectable::OnPointerUp(const PointerEvent&) {
  _isPressed = false;
  RefreshState();
}

void Selectable::OnSelect(const PointerEvent&) {
  _isSelected = true;
  RefreshState();
}

void Selectable::OnDeselect(const PointerEvent&) {
  _isSelected = false;
  RefreshState();
}

void Selectable::OnActivate() {
  _state = WorkOutState();
  ShowState(_state, true);
}

void Selectable::OnDeactivate() {
  // The release of a press that is under way will not arrive.
  _isPressed = false;
  // The selected flag is kept, so a control that is still selected shows as such when it is
  // activated again.
  _state = State::Normal;
  ShowState(_state, true);
}

void Selectable::ShowState(State state, bool atOnce) {
  // Triggers go to the animator on this object, so this transition needs no target graphic.
  if (_transition == Transition::Animation) return ShowTrigger(GetTrigger(state));
  const Ref<Graphic> target = GetTargetGraphic();
  if (!target) return;
  if (_transition == Transition::Tint) {
    target->FadeTint(GetTint(state), atOnce ? 0 : _fadeSeconds);
  } else if (const Ref<SpriteImage> image = target.As<SpriteImage>(); image && _transition == Transition::SpriteSwap) {
    // The normal state has no sprite here, so it sets the override to null.
    image->SetOverrideSprite(GetSprite(state));
  }
}

void Selectable::ShowTrigger(const std::string& trigger) {
  const Ref<Animator> animator = GetComponent<Animator>();
  if (!animator) return;
  // Clears all four first, so that a trigger set earlier and not yet used up cannot fire after the
  // new one.
  for (const std::string* each : {&_normalTrigger, &_pressedTrigger, &_selectedTrigger, &_disabledTrigger}) {
    animator->ResetTrigger(*each);
  }
  animator->SetTrigger(trigger);
}

Selectable::State Selectable::WorkOutState() const {
  // The order is the precedence: disabled beats pressed, and pressed beats selected. A selected
  // control that is held down shows as pressed and goes back to selected on release.
  if (!IsInteractable()) return State::Disabled;
  if (_isPressed) return State::Pressed;
  return _isSelected ? State::Selected : State::Normal;
}

}  // namespace engine
