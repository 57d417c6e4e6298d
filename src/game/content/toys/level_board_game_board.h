/*
 * Declares a board whose single saved flag decides its animation, position, drop area and shape.
 */
#pragma once

#include "game/level/items/level_item.h"

namespace engine {
class SkeletonRenderer;
}

namespace game {

class GameSoundPlayer;
class LevelDropArea;

struct LevelBoardGameBoardPD {
  bool isOpen = false;
  ENGINE_RECORD(LevelBoardGameBoardPD, isOpen);
};

/// A folding game board. A tap opens or closes it; open, game pieces can stand on it, and closing it lets them fall.
class LevelBoardGameBoard : public LevelItem {
  ENGINE_TYPE(LevelBoardGameBoard);

 public:
  static constexpr int TRACK_INDEX = 0;
  // Looked up by name in the skeleton; if a needed one is missing, SyncState logs an error and
  // stops there.
  static constexpr std::string_view OPEN_ANIMATION_NAME = "open";
  static constexpr std::string_view CLOSE_ANIMATION_NAME = "close";
  static constexpr std::string_view OPEN_IDLE_ANIMATION_NAME = "open_idle";
  static constexpr std::string_view CLOSE_IDLE_ANIMATION_NAME = "close_idle";
  // Local x of the skeleton's object: closing moves it from 0 to 0.73, opening brings it back.
  static constexpr float SPINE_OPENED_X_POSITION = 0.0f;
  static constexpr float SPINE_CLOSED_X_POSITION = 0.73f;

  bool IsOpen() const { return _isOpen; }
  void ChangeState();

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnPointerClickInternal(const PointerEvent& event) override;

 private:
  // A snap sets the end state without folding animation, sound or slide; a tap passes false.
  void SyncState(bool snap);
  void SetDropAreaOpen(bool isOpen);

  // Settings
  Ref<SkeletonRenderer> _skeletonAnimation;
  Ref<SceneObject> _openCShape;
  Ref<SceneObject> _closeCShape;
  Ref<LevelDropArea> _dropArea;
  Ref<GameSoundPlayer> _gameSoundPlayer;

  static constexpr float kSlideSeconds = 0.1f;
  static constexpr float kClosedBottomWidth = 1.3f;

  // True from the start, so the first tap on an unsaved board closes it.
  bool _isOpen = true;
};

}  // namespace game
