#pragma once

#include "framework/utils/screen_type.h"

namespace mivo {

/// The base of the canvases that carry a scene's overlay buttons. Its scaler is set up for portrait.
class SceneButtonsCanvasBase : public Component {
  ENGINE_TYPE(SceneButtonsCanvasBase);

 public:
  /// The newest, until any is destroyed.
  static inline Ref<SceneButtonsCanvasBase> Current;

  /// Whether the current one has its buttons in place.
  static bool IsReady() { return Current && Current->_isReady; }
  void SetVisible(bool visible);

 protected:
  void OnCreate() override { Current = this; }
  void OnTeardown() override { Current = nullptr; }
  virtual void CreateDefaultButtons() {}

  void FitCanvasScalerToScreen(bool changeMatchWidthOrHeightForIpad);
  /// On the longest screens, moves the buttons outward.
  void FitButtonsToScreen(ScreenType screenType);
  /// From a template under "MivoCore/Prefabs/". Null, and logged, when there is none.
  Ref<SceneObject> CreateButton(std::string_view templateName);
  static void DestroyButtonIfExists(Ref<SceneObject>& button);

  bool _isReady = false;
};

}  // namespace mivo
