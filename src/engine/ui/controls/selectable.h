#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/ui/ui_component.h"

namespace engine {

class Graphic;
class Sprite;

/// A control that shows whether it is pressed or switched off, by tinting a graphic or swapping its sprite.
/// A subclass that overrides a hook calls the base's.
class Selectable : public UiComponent, public IPointerDownHandler, public IPointerUpHandler {
  ENGINE_TYPE(Selectable);

 public:
  ENGINE_NESTED_ENUM(Transition, None, Tint, SpriteSwap);
  enum class State { Normal, Pressed, Disabled };

  /// Also false inside a canvas group that is not.
  bool IsInteractable() const;
  void SetInteractable(bool interactable);

  State GetState() const { return _state; }
  Color GetTint(State state) const;
  float GetFadeSeconds() const { return _fadeSeconds; }
  /// Looks again at what decides the state.
  void RefreshState();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

  virtual void ShowState(State state, bool atOnce);

 private:
  State WorkOutState() const;

  // Settings
  bool _interactable = true;
  Transition _transition = Transition::Tint;
  /// The object's own graphic unless given.
  Ref<Graphic> _target;
  Color _normalColor = Color::White();
  Color _pressedColor{0.82f, 0.82f, 0.82f};
  Color _disabledColor{0.82f, 0.82f, 0.82f, 0.5f};
  float _fadeSeconds = 0.1f;
  Shared<Sprite> _pressedSprite;
  Shared<Sprite> _disabledSprite;

  bool _isPressed = false;
  State _state = State::Normal;
};

}  // namespace engine
