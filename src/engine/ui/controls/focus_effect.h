#pragma once

#include "engine/ui/ui_component.h"

namespace engine {

class ScrollView;

/// Scales an entry of a scroll view up as it nears the middle of the viewport.
class FocusEffect : public UiComponent {
  ENGINE_TYPE(FocusEffect);

 public:
  void SetMaxScale(float scale) { _maxScale = scale; }

 private:
  void OnLateFrame() override;

  // Settings
  float _minScale = 0.75f;
  float _maxScale = 1;
  /// From this far off the middle, in the viewport's units, it has the least scale.
  float _range = 500;

  Ref<ScrollView> _view;
};

}  // namespace engine
