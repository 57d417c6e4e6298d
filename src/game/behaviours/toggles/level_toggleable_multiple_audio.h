#pragma once

#include "game/behaviours/toggles/level_toggleable_audio.h"

namespace game {

/// A jukebox: each tap plays the next song, and the one after the last switches it off.
class LevelToggleableMultipleAudio : public LevelToggleableAudio {
  ENGINE_TYPE(LevelToggleableMultipleAudio);

 public:
  void ToggleState() override;

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  void SelectSong(int index);

  // Settings
  std::vector<std::string> _soundNames;

  int _currentIndex = 0;
};

/// The same on an item, whose touch shape follows the sprite.
class LevelToggleableMultipleAudioItemHandler : public LevelToggleableMultipleAudio {
  ENGINE_TYPE(LevelToggleableMultipleAudioItemHandler);

 protected:
  void SetSprite(Shared<Sprite> sprite) override;
};

}  // namespace game
