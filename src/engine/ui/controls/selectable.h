#pragma once

#include <optional>
#include <string>

#include "engine/input/pointer_handlers.h"
#include "engine/ui/ui_component.h"

namespace engine {

class Graphic;
class Sprite;

/// A control that shows whether it is pressed, selected or switched off, by tinting a graphic, swapping its sprite or
/// setting a trigger of the `Animator` on its object. Pressing it makes it the selected object. A subclass that
/// overrides a hook calls the base's.
class Selectable : public UiComponent,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
  ENGINE_TYPE(Selectable);

 public:
  ENGINE_NESTED_ENUM(Transition, None, Tint, SpriteSwap, Animation);
  enum class State { Normal, Pressed, Selected, Disabled };

  /// Also false inside a canvas group that is not.
  bool IsInteractable() const;
  void SetInteractable(bool interactable);

  State GetState() const { return _state; }
  Transition GetTransition() const { return _transition; }
  Color GetTint(State state) const;
  /// Null for the normal state: the graphic's own sprite.
  Shared<Sprite> GetSprite(State state) const;
  const std::string& GetTrigger(State state) const;
  /// The graphic that shows the state.
  Ref<Graphic> GetTargetGraphic() const;
  float GetFadeSeconds() const { return _fadeSeconds; }
  /// Looks again at what decides the state.
  void RefreshState();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnSelect(const PointerEvent& event) override;
  void OnDeselect(const PointerEvent& event) override;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

  virtual void ShowState(State state, bool atOnce);

 private:
  State WorkOutState() const;
  void ShowTrigger(const std::string& trigger);

  // Settings
  bool _interactable = true;
  Transition _transition = Transition::Tint;
  /// The object's own graphic unless given.
  Ref<Graphic> _target;
  Color _normalColor = Color::White();
  Color _pressedColor{0.82f, 0.82f, 0.82f};
  Color _disabledColor{0.82f, 0.82f, 0.82f, 0.5f};
  /// The normal colour unless given.
  std::optional<Color> _selectedColor;
  float _fadeSeconds = 0.1f;
  Shared<Sprite> _pressedSprite;
  Shared<Sprite> _selectedSprite;
  Shared<Sprite> _disabledSprite;
  std::string _normalTrigger = "Normal";
  std::string _pressedTrigger = "Pressed";
  std::string _selectedTrigger = "Selected";
  std::string _disabledTrigger = "Disabled";

  bool _isPressed = false;
  bool _isSelected = false;
  State _state = State::Normal;
};

}  // namespace engine
