#pragma once

#include "game/level/items/level_item.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace game {

class GameSoundPlayer;

/// A dragon egg that each tap cracks further, until it opens and a baby dragon comes out in a puff.
class LevelDragonEgg : public LevelItem {
  ENGINE_TYPE(LevelDragonEgg);

 public:
  /// Stored as its number; the names end the sprites' names.
  ENGINE_NESTED_ENUM(DragonEggStateType, None, Whole, Crack1, Crack2, Open, Dragon);

  static constexpr std::string_view SPRITE_PATH_PREEFIX = "Level/DragonEgg/DragonEgg_Z2B4L1__";

  DragonEggStateType GetState() const { return _stateType; }
  void PlaySound();
  void SetNewSpriteFromResources();
  /// One step on, from whole to the dragon. Never back.
  static DragonEggStateType UpdatedStateTypeIfNeeded(DragonEggStateType state);

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnPointerClickInternal(const PointerEvent& event) override;

 private:
  // Settings
  Ref<GameSoundPlayer> _soundPlayer;

  DragonEggStateType _stateType = DragonEggStateType::Whole;
  Ref<SpriteRenderer> _spriteRenderer;
};

struct LevelDragonEggPD {
  LevelDragonEgg::DragonEggStateType stateType = LevelDragonEgg::DragonEggStateType::None;

  ENGINE_RECORD(LevelDragonEggPD, stateType);
};

}  // namespace game
