#pragma once

#include "game/game.h"

namespace engine {
class SkeletonRenderer;
class Sprite;
}  // namespace engine

namespace game {

class GameSoundPlayer;
class LevelItem;

/// Mixed into a component whose taps step through a list of states, with a sound.
class ToggleStates {
 public:
  virtual ~ToggleStates() = default;

  int GetCurrentIndex() const { return _currentIndex; }

 protected:
  virtual void PlaySound();
  /// Logs a state that was not found in the list.
  void StartAt(int index, const Component& owner);
  /// False, and logged, for an empty list.
  bool MoveToNext(int count, std::string_view listName, const Component& owner);

  // Settings
  Ref<GameSoundPlayer> _soundPlayer;
  std::string _soundName;
  float _volume = 1;
  bool _isRandom = false;

  int _currentIndex = 0;
};

/// States that are sprites of an item.
class SpriteToggleStates : public ToggleStates {
 protected:
  void StartAtShownSprite(const LevelItem& item);
  void ShowNextSprite(LevelItem& item);
  void RestoreSprite(LevelItem& item, int index);

  // Settings
  std::vector<Shared<Sprite>> _sprites;
};

/// States that are poses of a skeleton, each with a transition that leads into it and an object that shows with it.
class SpineToggleStates : public ToggleStates {
 protected:
  void StartAtInitialAnimation();
  void ShowNextPose();
  void RestorePose(int index);
  /// `snap` leaves the transition out.
  virtual void SetAnimation(int index, bool snap);
  virtual bool BlendsTransitions() const { return true; }

  // Settings
  Ref<SkeletonRenderer> _skeletonAnimation;
  std::vector<std::string> _idleAnimationsNames;
  std::vector<std::string> _transitionAnimationsNames;
  std::vector<Ref<SceneObject>> _gameObjects;

 private:
  bool HasAnimation(const std::string& name, std::string_view role) const;
};

}  // namespace game
