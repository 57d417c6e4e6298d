#pragma once

#include "game/game.h"

namespace engine {
class WorldText;
}

namespace game {

/// Shown over the racing game while nobody plays: the three best times, and a blinking line that says how to play.
class LevelRacingGameInfoCover : public Component {
  ENGINE_TYPE(LevelRacingGameInfoCover);

 public:
  void SetVisible(bool isVisible);
  void SetCores(const std::vector<float>& scores);

 private:
  void OnActivate() override;
  void OnDeactivate() override;
  Routine BlinkInstructions();

  // Settings
  std::vector<Ref<WorldText>> _scoreTexts;
  Ref<SceneObject> _instructionsText;
  std::vector<std::string> _scoreTemplates = {"1st Place - ", "2nd Place - ", "3rd Place - "};

  RoutineHandle _coroutine;
};

}  // namespace game
