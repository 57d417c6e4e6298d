#pragma once

#include "engine/ui/canvas_group.h"
#include "framework/mivo.h"

namespace mivo {

/// Swallows every press while its object is active.
class ClickBlocker : public Component {
  ENGINE_TYPE(ClickBlocker);

 public:
  /// It blocks at once, and is seen after that long.
  void Show(float visibleAfterDuration);
  void Hide();

 private:
  // Settings
  Ref<CanvasGroup> _canvasGroup;

  RoutineHandle _timerRoutine;
};

/// Spins clockwise.
class ClickBlockerLoadingCircle : public Component {
  ENGINE_TYPE(ClickBlockerLoadingCircle);

  void OnActivate() override { GetObject().SetLocalRotation(0); }
  void OnFrame() override;
};

}  // namespace mivo
