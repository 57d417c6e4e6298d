#pragma once

#include "framework/mivo.h"

namespace mivo {

/// Sizes the parents' area's canvas by the screen's density, as the web pages inside it are sized: a page made for
/// `_baseScreen` fills the screen, within the zoom limits.
class ReactScreenScaler : public Component {
  ENGINE_TYPE(ReactScreenScaler);

 public:
  /// Density (dots per inch over 160, to the nearest integer, halves to even; at least 1) times the zoom.
  static float GetScaleFactor(Vector2Int screen, float dpi, Vector2 baseScreen, float minZoom, float maxZoom);

 private:
  void OnCreate() override;

  // Settings
  float _minZoom = 1;
  float _maxZoom = 2;
  Vector2 _baseScreen{360, 640};
};

}  // namespace mivo
