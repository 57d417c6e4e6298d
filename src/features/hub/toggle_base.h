#pragma once

#include "engine/ui/controls/selectable.h"
#include "framework/mivo.h"

namespace engine {
class SpriteImage;
class Text;
class Toggle;
}  // namespace engine

namespace mivo {

/// A tab of the hub on a toggle. Its label and icon are dressed as the toggle is, and a tab that is switched on acts
/// at the switching point of the hub's animation, one that is switched off at once.
class ToggleBase : public Component,
                   public IPointerClickHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IDeselectHandler {
  ENGINE_TYPE(ToggleBase);

 public:
  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDeselect(const PointerEvent& event) override;

  /// The selected look; by the player's hand, also what the tab reports.
  virtual void OnSelected(bool byUserInput);
  /// The normal look.
  virtual void OnUnSelected();
  void OnValueChanged(bool value);
  bool IsOn() const;

 protected:
  void OnCreate() override;
  virtual void OnValueChangedOverride(bool value) = 0;

  const Ref<Toggle>& GetToggle() const { return _toggle; }

  /// Starts fetching the screen of a tab's feature, unless it is on its way or here already.
  template <class FeatureManager>
  static void WarmUp(const Ref<FeatureManager>& manager) {
    if (manager && !manager->IsPreparing() && !manager->IsFeatureLoaded()) manager->PrepareFeature(false, true);
  }

 private:
  void ApplyLook(Selectable::State state);

  // Settings
  Ref<Text> _text;
  Ref<SpriteImage> _image;
  CallList _onSelected;
  CallList _onUnSelected;
  CallList _onPressed;

  bool _lastValue = false;
  Ref<Toggle> _toggle;
  Shared<Sprite> _normalSprite;
};

}  // namespace mivo
