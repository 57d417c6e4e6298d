#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "framework/mivo.h"

namespace mivo {

/// The banner that shows a line for a few seconds. Its object is inactive while it is hidden.
class MivoNotification : public Component {
  ENGINE_TYPE(MivoNotification);

 public:
  /// Starts afresh when it is showing already.
  void Show(std::string text);
  void CloseWindow();

 private:
  void OnCreate() override { startScale = window->GetLocalScale(); }

  // Settings
  Ref<SceneObject> window;
  Ref<Text> massage;

  Vector2 startScale;
  RoutineHandle _autoCloseRoutine;
  Tween _scaling;
};

}  // namespace mivo
