#pragma once

#include "engine/ui/controls/scroll_view.h"
#include "framework/mivo.h"

namespace mivo {

/// A scroll view inside another, which gets the drags that run across this one's direction.
class InnerScrollRect : public ScrollView {
  ENGINE_TYPE(InnerScrollRect);

 public:
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  /// Null while the drag is this view's own.
  Ref<ScrollView> _affectedParent;
};

}  // namespace mivo
