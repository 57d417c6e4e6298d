/*
 * Fills in the score lines and blinks the instructions while the cover is active. Activation
 * starts an endless routine, which deactivation has to stop.
 */
#include "game/content/racing/level_racing_game_info_cover.h"

#include "engine/text/world_text.h"

namespace game {

namespace {
constexpr float kBlinkSeconds = 1;
}

REGISTER_COMPONENT(LevelRacingGameInfoCover, Component, _scoreTexts, _instructionsText, _scoreTemplates);

void LevelRacingGameInfoCover::SetVisible(bool isVisible) { GetObject().SetActive(isVisible); }

void LevelRacingGameInfoCover::SetCores(const std::vector<float>& scores) {
  // A save may hold fewer times than there are places.
  const size_t count = std::min({_scoreTexts.size(), _scoreTemplates.size(), scores.size()});
  // The template goes in front and the time gets two decimals: "2nd Place - " and 17 give "2nd
  // Place - 17.00".
  for (size_t i = 0; i < count; ++i) _scoreTexts[i]->SetText(fmt::format("{}{:.2f}", _scoreTemplates[i], scores[i]));
}

void LevelRacingGameInfoCover::OnActivate() { _coroutine = StartRoutine(BlinkInstructions()); }

void LevelRacingGameInfoCover::OnDeactivate() {
  _coroutine.Stop();
  _coroutine = {};
}

Routine LevelRacingGameInfoCover::BlinkInstructions() {
  while (true) {
    // The wait comes first, so the text changes a second after activation, and a full blink takes
    // two seconds.
    co_await Seconds(kBlinkSeconds);
    _instructionsText->SetActive(!_instructionsText->IsActiveSelf());
  }
}

}  // namespace game
