#pragma once

#include "engine/ui/controls/selectable.h"

namespace engine {

/// Does something when it is clicked: first the calls that its data binds, then `OnClick`.
class Button : public Selectable, public IPointerClickHandler {
  ENGINE_TYPE(Button);

 public:
  Event<> OnClick;

  void OnPointerClick(const PointerEvent& event) override;

 private:
  // Settings
  CallList _onClick;
};

}  // namespace engine
