#pragma once

#include "game/core/persistence/has_persistent_data.h"
#include "game/level/areas/level_drop_area.h"

namespace engine {
struct PointerEvent;
}

namespace game {

/// What each character on an animation area is playing.
struct LevelAnimationDropAreaPD {
  struct CharacterData {
    std::string sceneGuid;
    std::string animationName;
    ENGINE_RECORD(CharacterData, sceneGuid, animationName);
  };

  std::vector<CharacterData> dataList;
  ENGINE_RECORD(LevelAnimationDropAreaPD, dataList);
};

/// A dance mat or a stage. Each character that lands on it, or is tapped there, takes the next of its animations.
class LevelAnimationDropArea : public LevelDropArea, public IHasPersistentData {
  ENGINE_TYPE(LevelAnimationDropArea);

 public:
  bool CanConsumeCharacters() const override { return true; }
  bool OverrideCharacterEndDropAnimation(LevelItem& character) override;
  void OnItemPickUp(LevelItem& item) override;

  PersistentData GetPersistentData() override { return PDUtils::AddData({}, _data); }
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnLevelPostInit() override;

 private:
  void PlayNextAnimation(LevelItem& character);
  void Play(LevelItem& character, const std::string& animationName);
  void OnCharacterClick(LevelItem& character, const PointerEvent& event);
  void Forget(LevelItem& character);

  // Settings
  std::vector<std::string> _animationsNames;

  int _nextAnimationIndex = 0;
  LevelAnimationDropAreaPD _data;
};

}  // namespace game
