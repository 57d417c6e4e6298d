#pragma once

#include "game/content/digging/level_dig_area.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace game {

class LevelBoxItem;

/// A mound over a buried chest. Each dig shows the next of its stages; the first brings the chest to light, and the
/// last frees it, so that it opens as any box does.
class LevelDigTreasureChestArea : public LevelDigArea {
  ENGINE_TYPE(LevelDigTreasureChestArea);

 public:
  void OnShovelDig() override;
  int GetStage() const { return _xStagesCounter; }

 protected:
  void OnCreate() override;
  void OnSetPersistentData() override;

 private:
  void OnLevelPostInit();
  void ShowStage(int stage);
  void FreeChest();

  // Settings
  Ref<SpriteRenderer> _vanishEffectHelper;
  std::vector<Ref<SceneObject>> _xStages;

  int _xStagesCounter = 0;
  Ref<LevelBoxItem> _treasureChest;
};

}  // namespace game
