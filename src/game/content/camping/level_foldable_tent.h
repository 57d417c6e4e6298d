#pragma once

#include "game/level/areas/drop/level_characters_drop_areas.h"
#include "game/level/areas/rest/level_sleep_area.h"
#include "game/level/items/level_item.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

class LevelAreaBase;

struct LevelFoldableTentPD {
  bool isFolded = false;

  ENGINE_RECORD(LevelFoldableTentPD, isFolded);
};

/// The inside of a pitched tent. Characters in it are seen only through its door.
class LevelTentDropArea : public LevelCharactersAllowedDropArea {
  ENGINE_TYPE(LevelTentDropArea);

 public:
  static void SetCharacterMasked(LevelCharacter& character, bool isMasked);

  void OnItemBeginDrop(LevelItem& item) override;
  void OnItemPickUp(LevelItem& item) override;
  /// Nothing that it lets go falls back in.
  void ReleaseItemsWhere(const ItemPredicate& predicate) override;
};

/// The sleeping place in a tent: the sleeper lies behind the tent's front, without what it wears on its back.
class LevelTentSleepArea : public LevelSleepArea {
  ENGINE_TYPE(LevelTentSleepArea);

 public:
  void SetCharacterMasked(bool isMasked);
  void BackSkinsSetTransparent(bool isTransparent);
  void OnTentFolded();

  void OnCharacterBeginDrop(LevelCharacter& character) override;
  void OnCharacterPickUp(LevelCharacter& character) override;

 private:
  Ref<LevelCharacter> _currentCharacter;
};

/// A tent that a tap pitches and folds into a bundle. Pitched, characters crawl in and sleep there.
class LevelFoldableTent : public LevelItem {
  ENGINE_TYPE(LevelFoldableTent);

 public:
  bool IsFolded() const { return _isFolded; }

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnCreate() override;
  void OnPointerClickInternal(const PointerEvent& event) override;

  void SetFoldedState();
  void PlaySound();

 private:
  void ShowSprite();

  // Settings
  Shared<Sprite> _unfoldedSprite;
  Shared<Sprite> _foldedSprite;
  std::vector<Ref<SceneObject>> _unfoldedObjects;
  std::vector<Ref<SceneObject>> _foldedObjects;
  std::vector<Ref<LevelAreaBase>> _unfoldedAreas;
  std::vector<Ref<LevelAreaBase>> _foldedAreas;
  Ref<LevelTentSleepArea> _tentSleepArea;
  Ref<LevelDropArea> _insideDropArea;
  Ref<LevelDropArea> _topDropArea;
  std::string _soundName;
  float _volume = 1;

  bool _isFolded = false;
};

}  // namespace game
