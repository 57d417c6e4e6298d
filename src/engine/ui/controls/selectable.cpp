#include "engine/ui/controls/selectable.h"

#include "engine/render/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/sprite_image.h"

namespace engine {

REGISTER_COMPONENT(Selectable, UiComponent, _interactable, _transition, _target, _normalColor, _pressedColor,
                   _disabledColor, _fadeSeconds, _pressedSprite, _disabledSprite, SetInteractable);

bool Selectable::IsInteractable() const {
  if (!_interactable) return false;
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
  return state == State::Pressed ? _pressedColor : state == State::Disabled ? _disabledColor : _normalColor;
}

void Selectable::RefreshState() {
  if (!IsActiveAndEnabled()) return;
  const State state = WorkOutState();
  if (std::exchange(_state, state) != state) ShowState(state, false);
}

void Selectable::OnPointerDown(const PointerEvent&) {
  _isPressed = true;
  RefreshState();
}

void Selectable::OnPointerUp(const PointerEvent&) {
  _isPressed = false;
  RefreshState();
}

void Selectable::OnActivate() {
  _state = WorkOutState();
  ShowState(_state, true);
}

void Selectable::OnDeactivate() {
  // The release of a press that is under way will not arrive.
  _isPressed = false;
  _state = State::Normal;
  ShowState(_state, true);
}

void Selectable::ShowState(State state, bool atOnce) {
  const Ref<Graphic> target = _target ? _target : GetComponent<Graphic>();
  if (!target) return;
  if (_transition == Transition::Tint) {
    target->FadeTint(GetTint(state), atOnce ? 0 : _fadeSeconds);
  } else if (const Ref<SpriteImage> image = target.As<SpriteImage>(); image && _transition == Transition::SpriteSwap) {
    image->SetOverrideSprite(state == State::Pressed    ? _pressedSprite
                             : state == State::Disabled ? _disabledSprite
                                                        : nullptr);
  }
}

Selectable::State Selectable::WorkOutState() const {
  if (!IsInteractable()) return State::Disabled;
  return _isPressed ? State::Pressed : State::Normal;
}

}  // namespace engine
