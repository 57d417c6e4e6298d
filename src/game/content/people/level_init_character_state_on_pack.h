#pragma once

#include "game/core/persistence/pd_prefab_pack.h"
#include "game/level/characters/character_hand_type.h"

namespace game {

class LevelCharacter;
class LevelItem;

/// In a pack of a character and a thing: once both are in the level, the thing goes into the character's hand and the
/// character starts doing something with it.
class LevelInitCharacterStateOnPack : public Component, public IPDPrefabPackSpawn {
  ENGINE_TYPE(LevelInitCharacterStateOnPack);

 public:
  void OnSpawnFromPDPrefabPack() override;
  void InitIfNeeded();

 private:
  void OnCreate() override;

  // Settings
  Ref<LevelCharacter> _character;
  Ref<LevelItem> _item;
  CharacterHandType _handType = {};
  /// Else one at random.
  bool _isSpecificAnimation = false;
  int _animationIndex = 0;

  bool _didInit = false;
};

}  // namespace game
