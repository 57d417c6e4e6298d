#pragma once

#include "engine/tween/tween.h"
#include "game/content/stage/level_upright_holder_area.h"
#include "game/level/items/level_item.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

/// A microphone that a character sings into, or that stands in its stand. Its head turns to fit either.
class LevelMicrophone : public LevelItem {
  ENGINE_TYPE(LevelMicrophone);

 public:
  static constexpr float kStandAngle = 225;
  static constexpr float kSingingAngle = 75;

  void RotateToStandPosition(bool isSnap);
  /// On: the head turns to the mouth, and its angle in the hand is kept for when the song ends.
  void SetAngleForAnimation(bool isOn);
  void ParticleSystemSetActive(bool isOn);

 private:
  // Settings
  Ref<SceneObject> _orientedGameObject;
  /// The notes, if it has them.
  Ref<ParticleSystem> _particleSystem;

  float _lastAngleInHand = 270;
  /// A second song begun before the first ended must not take the singing angle for the hand's.
  bool _isSinging = false;
  Tween _turn;
};

/// A stand that holds one microphone, upright.
class LevelMicrophoneDropArea : public LevelUprightHolderArea {
  ENGINE_TYPE(LevelMicrophoneDropArea);

 protected:
  bool Holds(LevelItem& item) const override;
  void StandUp(LevelItem& item, bool isSnap) override;
};

}  // namespace game
