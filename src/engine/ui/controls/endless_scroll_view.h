#pragma once

#include "engine/ui/controls/scroll_view.h"

namespace engine {

/// A row without ends: a child that has left on one side comes back on the other. Its content has a
/// `HorizontalLayout`, and children enough to overfill the viewport by one.
class EndlessScrollView : public ScrollView {
  ENGINE_TYPE(EndlessScrollView);

 public:
  EndlessScrollView();

 private:
  void OnLateFrame() override;
  /// False when the viewport is covered and there is nothing to do.
  bool WrapOneChild();
};

}  // namespace engine
