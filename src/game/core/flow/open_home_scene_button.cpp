#include "framework/ui/button_base.h"
#include "game/core/flow/game_scene_manager.h"

namespace game {

/// Leads to the home screen.
class OpenHomeSceneButton : public ButtonBase {
  ENGINE_TYPE(OpenHomeSceneButton);

  void OnClick() override { GameSceneManager::LoadScene(SceneType::Home); }
};

REGISTER_COMPONENT(OpenHomeSceneButton, ButtonBase);

}  // namespace game
