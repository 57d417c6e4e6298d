#pragma once

#include "game/level/items/level_item.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

class LevelAreaBase;
class LevelCharacterRestAreaBase;

struct LevelFoldableChairPD {
  bool isFolded = false;

  ENGINE_RECORD(LevelFoldableChairPD, isFolded);
};

struct LevelFoldableMattressPD {
  bool isFolded = false;

  ENGINE_RECORD(LevelFoldableMattressPD, isFolded);
};

/// A camping chair that a tap folds flat. Whoever sits on it, and whatever lies on it, is let go.
class LevelFoldableChair : public LevelItem {
  ENGINE_TYPE(LevelFoldableChair);

 public:
  bool IsFolded() const { return _isFolded; }

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnCreate() override;
  void OnPointerClickInternal(const PointerEvent& event) override;

 private:
  void SyncLook();
  void PlaySound();

  // Settings
  bool _isFolded = false;
  Shared<Sprite> _unfoldedSprite;
  Shared<Sprite> _foldedSprite;
  std::vector<Ref<LevelAreaBase>> _unfoldedAreas;
  std::vector<Ref<LevelAreaBase>> _foldedAreas;
  Ref<LevelCharacterRestAreaBase> _restArea;
  Ref<LevelDropArea> _dropArea;
  Ref<LevelDropArea> _topDropArea;
  std::string _openSoundName;
  std::string _closeSoundName;
  float _volume = 1;
};

/// A camping mattress that a tap rolls up. Unrolled, things and characters can lie on it, unless a character holds it.
class LevelFoldableMattress : public LevelItem {
  ENGINE_TYPE(LevelFoldableMattress);

 public:
  bool IsFolded() const { return _isFolded; }

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnCreate() override;
  void OnPointerClickInternal(const PointerEvent& event) override;

 private:
  void SyncLook();
  void CanDropAreaConsumeItem(LevelItem& item, bool& canConsume) const;

  // Settings
  bool _isFolded = false;
  Shared<Sprite> _unfoldedSprite;
  Shared<Sprite> _foldedSprite;
  Ref<LevelDropArea> _dropArea;
  std::string _unfoldSoundName;
  std::string _foldSoundName;
  float _volume = 1;
};

}  // namespace game
