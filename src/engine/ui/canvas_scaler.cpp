/*
 * Works out how many screen pixels one canvas unit takes, and has the canvas on the same object
 * refit when a setter runs or the component activates.
 */
#include "engine/ui/canvas_scaler.h"

#include "engine/ui/canvas.h"

namespace engine {

REGISTER_COMPONENT(CanvasScaler, Component, _referenceSize, _match);

void CanvasScaler::SetReferenceSize(Vector2 size) {
  _referenceSize = size;
  Apply();
}

void CanvasScaler::SetMatch(float match) {
  _match = match;
  Apply();
}

void CanvasScaler::SetScaleFactor(float factor) {
  _fixedScaleFactor = std::max(factor, 0.0f);
  Apply();
}

float CanvasScaler::GetScaleFactor() const {
  if (_fixedScaleFactor > 0) return _fixedScaleFactor;
  // The geometric mean, by which twice the width and half the height cancel out.
  const Vector2 one{1, 1};
  // Sizes below 1 count as 1, which rules out a division by zero. A ratio of (2, 1) gives 2 at
  // match 0, 1 at match 1.
  const Vector2 ratio = Max(Screen::GetSize(), one) / Max(_referenceSize, one);
  return std::pow(ratio.x, 1 - _match) * std::pow(ratio.y, _match);
}

void CanvasScaler::OnActivate() { Apply(); }

void CanvasScaler::Apply() const {
  if (const Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->FitToScreen();
}

}  // namespace engine
