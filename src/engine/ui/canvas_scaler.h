#pragma once

#include "engine/engine.h"

namespace engine {

/// Scales the root canvas on its object, so that UI made for one size suits any screen. Changes apply at once.
class CanvasScaler : public Component {
  ENGINE_TYPE(CanvasScaler);

 public:
  Vector2 GetReferenceSize() const { return _referenceSize; }
  void SetReferenceSize(Vector2 size);

  /// 0 gives the canvas the reference width, 1 the reference height, and a fraction something in between.
  float GetMatch() const { return _match; }
  void SetMatch(float match);

  /// Screen pixels to a unit of the canvas.
  float GetScaleFactor() const;
  /// Fixes the factor, in place of the reference size; 0 or less goes back to the reference size.
  void SetScaleFactor(float factor);

 private:
  void OnActivate() override;
  void Apply() const;

  // Settings
  Vector2 _referenceSize{2048, 1024};
  float _match = 1;

  float _fixedScaleFactor = 0;
};

}  // namespace engine
