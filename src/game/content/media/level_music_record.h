#pragma once

#include "game/level/items/level_item.h"

namespace engine {
class Sprite;
}

namespace game {

struct LevelMusicRecordPD {
  bool isOpen = false;
  ENGINE_RECORD(LevelMusicRecordPD, isOpen);
};

/// A record in its sleeve. A tap takes it out or puts it back, and out of its sleeve it plays on a record player.
class LevelMusicRecord : public LevelItem {
  ENGINE_TYPE(LevelMusicRecord);

 public:
  const Shared<Sprite>& RecordOnPlayerSprite() const { return _recordOnPlayerSprite; }
  const std::string& ClipName() const { return _clipName; }
  bool IsOpen() const { return _isOpen; }

  bool TryDropInteraction(ILevelConsumer& consumer) override;

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnPointerClickInternal(const PointerEvent& event) override;

 private:
  void SyncLook();

  // Settings
  Shared<Sprite> _openMode;
  Shared<Sprite> _closeMode;
  Shared<Sprite> _recordOnPlayerSprite;
  std::string _clipName;

  bool _isOpen = false;
};

}  // namespace game
