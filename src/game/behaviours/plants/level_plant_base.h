#pragma once

#include "game/behaviours/plants/level_plant_interfaces.h"
#include "game/core/persistence/has_persistent_data.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// A plant that grows through stages, and is saved with its stage and its place.
class LevelPlantBase : public Component, public ILevelPlant, public IHasPersistentData {
  ENGINE_TYPE(LevelPlantBase);

 public:
  int GetPlantIndex() const { return _plantIndex; }
  /// A stage that it does not have is logged, and changes nothing.
  void SetPlantIndex(int index);

  bool DidGrowComplete() const override { return _plantIndex + 1 == GetStagesCount(); }
  bool TryIncrementPlant() override;
  void SetPlantPot(LevelPlantPot& pot) override;

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnCreate() override;
  virtual int GetStagesCount() const { return Count(_plantSprites); }
  /// Shows the stage.
  virtual void SetPlantIndexInternal(int index);

  // Settings
  /// The object's own, unless it is set.
  Ref<SpriteRenderer> _spriteRenderer;
  std::vector<Shared<Sprite>> _plantSprites;

  Ref<LevelPlantPot> _plantPot;

 private:
  int _plantIndex = 0;
};

/// Logs an index that is not among that many stages.
bool IsValidPlantStage(int index, int stagesCount, Owner plant);

}  // namespace game
