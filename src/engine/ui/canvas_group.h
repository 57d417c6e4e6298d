#pragma once

#include "engine/engine.h"

namespace engine {

/// Fades or switches off the UI on and below its object. Groups within groups combine.
class CanvasGroup : public Component {
  ENGINE_TYPE(CanvasGroup);

 public:
  /// What is faded out completely still takes presses.
  float GetAlpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

  /// Controls that are not interactable do nothing, but still stop a press.
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable);

  /// Without this, presses pass through.
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool blocksRaycasts) { _blocksRaycasts = blocksRaycasts; }

 private:
  void OnActivate() override;
  void OnDeactivate() override;
  void RefreshControls() const;

  // Settings
  float _alpha = 1;
  bool _interactable = true;
  bool _blocksRaycasts = true;
};

}  // namespace engine
