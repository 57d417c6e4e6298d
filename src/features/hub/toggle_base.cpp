/*
 * Takes a tab from touch to switch and keeps its look in step with its toggle. A press dresses the
 * tab at once, and a changed toggle value reaches the derived tab through OnValueChangedOverride.
 * Switching on goes through HubCanvas::SwitchTab when the canvas exists, while switching off skips
 * it.
 */
#include "features/hub/toggle_base.h"

#include "engine/input/event_system.h"
#include "engine/tween/animator.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/sprite_image.h"
#include "engine/ui/text.h"
#include "features/hub/hub_canvas.h"
#include "features/hub/hub_manager.h"
#include "framework/sound/sound_manager.h"

namespace mivo {

namespace {

constexpr std::string_view CLICK_SOUND = "Library_ButtonClick";

}  // namespace

REGISTER_COMPONENT(ToggleBase, Component, _text, _image, _onSelected, _onUnSelected, _onPressed);

void ToggleBase::OnCreate() {
  _toggle = GetComponent<Toggle>();
  if (_image) _normalSprite = _image->GetSprite();
  _toggle->OnValueChanged.Add(this, &ToggleBase::OnValueChanged);
  // The starting value is recorded and only dressed, without OnValueChangedOverride, so a tab that
  // starts switched on opens no screen. The toggle must sit on this same object.
  _lastValue = _toggle->IsOn();
  if (_lastValue) {
    OnSelected(false);
  } else {
    OnUnSelected();
  }
}

bool ToggleBase::IsOn() const { return _toggle && _toggle->IsOn(); }

void ToggleBase::OnValueChanged(bool value) {
  // A value reported twice acts once: after true, a second true ends here.
  if (value == _lastValue) return;
  _lastValue = value;
  if (!value) return OnValueChangedOverride(false);
  if (!HubCanvas::Instance) return OnValueChangedOverride(true);
  HubCanvas::Instance->SwitchTab({this, [this] { OnValueChangedOverride(true); }});
}

void ToggleBase::OnSelected(bool) {
  _onSelected();
  ApplyLook(Selectable::State::Selected);
}

void ToggleBase::OnUnSelected() {
  _onUnSelected();
  ApplyLook(Selectable::State::Normal);
}

void ToggleBase::ApplyLook(Selectable::State state) {
  if (!_toggle) return;
  if (_text) _text->SetColor(_toggle->GetTint(state));
  if (!_image) return;
  switch (_toggle->GetTransition()) {
    case Selectable::Transition::SpriteSwap: {
      Shared<Sprite> sprite = state == Selectable::State::Normal ? _normalSprite : _toggle->GetSprite(state);
      // A toggle with no sprite for the state leaves the icon with the one it had at creation.
      _image->SetSprite(sprite ? std::move(sprite) : _normalSprite);
      break;
    }
    case Selectable::Transition::Tint: _image->SetColor(_toggle->GetTint(state)); break;
    case Selectable::Transition::Animation:
      if (const Ref<Animator> animator = _image->GetComponent<Animator>()) {
        animator->SetTrigger(_toggle->GetTrigger(state));
      }
      break;
    case Selectable::Transition::None: break;
  }
}

void ToggleBase::OnPointerDown(const PointerEvent&) {
  if (IsOn()) return;
  _onPressed();
  ApplyLook(Selectable::State::Pressed);
}

void ToggleBase::OnPointerUp(const PointerEvent& event) {
  if (IsOn()) return;
  const Ref<EventSystem> system = EventSystem::Current();
  const Ref<SceneObject> selected = system ? system->GetSelectedObject() : nullptr;
  // A release on the selected object keeps the pressed look, which then lasts until the value
  // changes or the tab is deselected. A release anywhere else, or on nothing, undoes it.
  if (!event.hitObject || event.hitObject != selected) OnUnSelected();
}

void ToggleBase::OnDeselect(const PointerEvent&) {
  if (!IsOn()) OnUnSelected();
}

void ToggleBase::OnPointerClick(const PointerEvent&) {
  // There is no check of IsOn, so a click on the tab that is already on sounds too.
  if (SoundManager::instance) SoundManager::instance->Play(CLICK_SOUND, {.channel = HubManager::SOUND_CHANNEL});
}

}  // namespace mivo
