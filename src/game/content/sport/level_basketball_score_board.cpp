/*
 * Keeps two scores, shows them as text and saves them. Baskets arrive through a static event that
 * all balls share, so the hoop is compared with the two bound ones before a side gains its point.
 * Counting, reset and loading all change the numbers first and then refresh both texts.
 */
#include "game/content/sport/level_basketball_score_board.h"

#include "engine/text/world_text.h"
#include "engine/tween/tween.h"
#include "framework/sound/sound_manager.h"
#include "game/content/sport/level_bs_basketball_item_handler.h"
#include "game/content/sport/level_bs_hoop.h"
#include "game/core/persistence/records/value_records.h"

namespace game {

namespace {
constexpr std::string_view kKey = "LevelBasketballScoreBoard";
constexpr std::string_view kScoreSound = "ScoreBoard_Z1B3L1";
constexpr float kScoreSoundDelay = 0.5f;
}  // namespace

REGISTER_COMPONENT(LevelBasketballScoreBoard, Component, _leftScoreText, _rightScoreText, _leftHoop, _rightHoop,
                   ResetScore);

void LevelBasketballScoreBoard::OnCreate() {
  LevelBSBasketballItemHandler::OnScoreAction.Add(this, &LevelBasketballScoreBoard::OnScore);
}

void LevelBasketballScoreBoard::OnScore(LevelBSBasketballItemHandler&, LevelBSHoop& hoop) {
  if (&hoop == _leftHoop.Get()) _rightScore = IncrementScore(_rightScore);
  if (&hoop == _rightHoop.Get()) _leftScore = IncrementScore(_leftScore);
  SyncScoreText();
  Tween::After(this, kScoreSoundDelay, [] { SoundManager::instance->Play(kScoreSound); });
}

void LevelBasketballScoreBoard::ResetScore() {
  _leftScore = _rightScore = 0;
  SyncScoreText();
  SoundManager::instance->Play(kScoreSound);
}

void LevelBasketballScoreBoard::SyncScoreText() {
  // Padded to two digits, so 7 shows as 07; the cap at MAX_SCORE keeps the width at two.
  _leftScoreText->SetText(fmt::format("{:02}", _leftScore));
  _rightScoreText->SetText(fmt::format("{:02}", _rightScore));
}

PersistentData LevelBasketballScoreBoard::GetPersistentData() {
  // Left comes first, and SetPersistentData relies on that order.
  return PDUtils::AddData({}, IntArrayPD{{_leftScore, _rightScore}}, kKey);
}

void LevelBasketballScoreBoard::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetData<IntArrayPD>(allData, kKey);
  // Data that is absent or not a pair leaves the current scores and texts alone.
  if (!saved || saved->values.size() != 2) return;
  // Loaded values pass the same clamp as counted ones: 150 becomes 99 and -3 becomes 0.
  _leftScore = SetScore(saved->values[0]);
  _rightScore = SetScore(saved->values[1]);
  SyncScoreText();
}

}  // namespace game
