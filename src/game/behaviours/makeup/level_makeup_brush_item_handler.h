#pragma once

#include "game/behaviours/makeup/level_makeup_drag_item_handler.h"
#include "game/core/persistence/has_persistent_data.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace game {

class GameSoundPlayer;

/// A brush that takes up powder from a palette, and leaves all of it on the next face.
class LevelMakeupBrushItemHandler : public LevelMakeupDragItemHandler, public IHasPersistentData {
  ENGINE_TYPE(LevelMakeupBrushItemHandler);

 public:
  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  bool IsValidTarget(ILevelConsumer& target) override;
  void OnTargetEnterOtherItem(ILevelConsumer& target) override;
  void OnTargetEnterCharacterHead(LevelCharacter& character) override;
  void OnTargetExitCharacterHead(LevelCharacter& character) override;
  void OnEndDrag() override;
  void SetPowder(bool hasData, Color color);
  void SetBrushing(bool isBrushing);

  // Settings
  /// Draw it white: it is tinted.
  Ref<SpriteRenderer> _powder;
  /// A looping stream whose emission is switched.
  Ref<ParticleSystem> _particleSystem;
  Ref<GameSoundPlayer> _soundPlayer;

  int _charactersCount = 0;
  bool _hasData = false;
};

}  // namespace game
