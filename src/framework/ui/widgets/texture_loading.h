#pragma once

#include "engine/ui/ui_component.h"
#include "framework/mivo.h"

namespace mivo {

/// Stands in for a picture that is loading. A stripe of light crosses it once a second.
class TextureLoading : public UiComponent {
  ENGINE_TYPE(TextureLoading);

 public:
  void Show() { GetObject().SetActive(true); }
  void Hide() { GetObject().SetActive(false); }

 private:
  void OnFrame() override;

  // Settings
  Ref<RectTransform> _shine;
};

}  // namespace mivo
