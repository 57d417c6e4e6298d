#pragma once

#include "game/behaviours/drag_actions/character_area_drag_actions.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// Sprays while the item is held to a part of a character's body.
class LevelParticleSystemOnCharacterAreaItemHandler : public LevelDragActionCharacterAreaItemHandlerBase {
  ENGINE_TYPE(LevelParticleSystemOnCharacterAreaItemHandler);

 private:
  using AreaType = LevelCharacterInteractionHandler::AreaType;

  AreaType GetAreaTypeToCheck() const override { return _areaType; }
  void OnTargetEnter(LevelCharacter& character) override;
  void OnTargetExit(Ref<LevelCharacter> character, ExitReasonType reason) override;

  // Settings
  AreaType _areaType = AreaType::Head;
  Ref<ParticleSystem> _particleSystem;
};

}  // namespace game
