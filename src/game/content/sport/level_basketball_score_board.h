#pragma once

#include "game/core/persistence/has_persistent_data.h"

namespace engine {
class WorldText;
}

namespace game {

class LevelBSBasketballItemHandler;
class LevelBSHoop;

/// Counts the baskets of two hoops: one in the left hoop is a point for the right side, and the other way round.
class LevelBasketballScoreBoard : public Component, public IHasPersistentData {
  ENGINE_TYPE(LevelBasketballScoreBoard);

 public:
  static constexpr int MAX_SCORE = 99;

  /// Both sides back to nothing, for a button that data binds.
  void ResetScore();
  int GetLeftScore() const { return _leftScore; }
  int GetRightScore() const { return _rightScore; }

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  void OnCreate() override;
  void OnScore(LevelBSBasketballItemHandler& ball, LevelBSHoop& hoop);
  static int IncrementScore(int score) { return SetScore(score + 1); }
  static int SetScore(int score) { return std::clamp(score, 0, MAX_SCORE); }
  void SyncScoreText();

  // Settings
  Ref<WorldText> _leftScoreText;
  Ref<WorldText> _rightScoreText;
  Ref<LevelBSHoop> _leftHoop;
  Ref<LevelBSHoop> _rightHoop;

  int _leftScore = 0;
  int _rightScore = 0;
};

}  // namespace game
