#pragma once

#include "engine/ui/controls/selectable.h"
#include "framework/mivo.h"

namespace engine {
class Graphic;
class RectTransform;
}  // namespace engine

namespace mivo {

/// The hub's invitation to rate the game: a heart that a shine sweeps over and that beats now and then. It leaves for
/// good once the player is done with the rating.
class RateUsButton : public Selectable, public IPointerClickHandler {
  ENGINE_TYPE(RateUsButton);

 public:
  void HideRateUsButton();
  Routine PlayAnimation();

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnTeardown() override;
  void ShowState(State state, bool atOnce) override;

 private:
  // Settings
  Ref<RectTransform> _shine;
  Ref<Graphic> _heart;
};

}  // namespace mivo
