#pragma once

#include "game/core/flow/scene_types.h"
#include "game/core/interaction/game_ui_element.h"

namespace game {

/// The button that leaves a scene. The device's back key presses it too, unless something covers it.
class BackButton : public GameUIElement {
  ENGINE_TYPE(BackButton);

 public:
  void OnButtonClick();
  /// Pops it in or out.
  void Animate(bool value, bool isImmediate = false);

 private:
  void OnCreate() override;
  void OnStart() override;
  bool OnAndroidBack();

  // Settings
  SceneType _sceneType = SceneType::World;
};

}  // namespace game
