#pragma once

#include "game/behaviours/drag_actions/character_area_drag_actions.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

/// Makes a tooth brush scrub to and fro, foaming, while it is held over a head.
class LevelToothBrushItemHandler : public LevelDragActionCharacterAreaItemHandlerBase {
  ENGINE_TYPE(LevelToothBrushItemHandler);

 public:
  /// The foam of a character who brushes its own teeth.
  void ParticleSystemSetActive(bool value);

 protected:
  void OnCreate() override;
  LevelCharacterInteractionHandler::AreaType GetAreaTypeToCheck() const override {
    return LevelCharacterInteractionHandler::AreaType::Head;
  }
  void OnTargetEnter(LevelCharacter& character) override;
  void OnTargetExit(Ref<LevelCharacter> character, ExitReasonType reason) override;

 private:
  // Settings
  /// The part that scrubs.
  Ref<SceneObject> _movingObject;
  /// The foam.
  Ref<ParticleSystem> _particleSystem;

  /// The heads under the brush.
  int _targetsCounter = 0;
  bool _isPlayingTween = false;
};

}  // namespace game
