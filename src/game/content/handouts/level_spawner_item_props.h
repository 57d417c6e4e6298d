#pragma once

#include "game/behaviours/spawners/level_simple_spawner_item.h"

namespace game {

class GameSoundPlayer;

/// A box of marshmallows, which hands out one of two kinds at random.
class LevelMarshmallowBox : public LevelSimpleSpawnerItem {
  ENGINE_TYPE(LevelMarshmallowBox);

 protected:
  Ref<LevelSpawn> GetPrefab() override;

 private:
  // Settings
  Ref<LevelSpawn> _alternatePrefab;
};

/// A notebook whose pages rustle as one is torn out.
class LevelNotebook : public LevelSimpleSpawnerItem {
  ENGINE_TYPE(LevelNotebook);

 protected:
  void OnSpawn(LevelItem& item) override;

 private:
  // Settings
  Ref<GameSoundPlayer> _soundPlayer;
};

/// A loaf, whose slices hop off to its left.
class LevelBreadLoaf : public LevelSimpleSpawnerItem {
  ENGINE_TYPE(LevelBreadLoaf);

 protected:
  void OnSpawn(LevelItem& item) override;
};

/// A box of cookies, which hop out to either side.
class LevelCookieBox : public LevelSimpleSpawnerItem {
  ENGINE_TYPE(LevelCookieBox);

 protected:
  void OnSpawn(LevelItem& item) override;
};

/// A toy unicorn that leaves a little rainbow at a tap and whinnies when it is picked up, unless it is still sounding.
class LevelUnicorn : public LevelSimpleSpawnerItem {
  ENGINE_TYPE(LevelUnicorn);

 protected:
  void OnPointerClickInternal(const PointerEvent& event) override;
  void OnBeginDragInternal(const PointerEvent& event) override;

 private:
  void PlayUnlessPlaying(std::string_view name, int variants);

  // Settings
  Ref<GameSoundPlayer> _soundPlayer;
};

}  // namespace game
