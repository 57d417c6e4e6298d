#pragma once

#include "engine/ui/ui_component.h"

namespace engine {

class ScrollView;

/// Shows its graphic, which lies over the end of a scroll view, while more of the content lies past that end.
class ScrollHint : public UiComponent {
  ENGINE_TYPE(ScrollHint);

 private:
  void OnLateFrame() override;

  Ref<ScrollView> _view;
};

}  // namespace engine
