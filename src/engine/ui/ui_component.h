#pragma once

#include "engine/engine.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// A component whose object has a rectangle. One is added where it is missing.
class UiComponent : public Component {
  ENGINE_TYPE(UiComponent);

 public:
  RectTransform& GetRectTransform() const;

 protected:
  UiComponent() = default;

  void OnAuthored(const Origin&) override;

  /// Sets a member that layouts depend on, and has them run again if that changed it.
  template <class T>
  void SetLayoutSetting(T& member, const std::type_identity_t<T>& value) {
    if (member == value) return;
    member = value;
    InvalidateLayout();
  }
  void InvalidateLayout() const;

 private:
  mutable Ref<RectTransform> _rectTransform;
};

}  // namespace engine
