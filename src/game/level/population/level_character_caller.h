#pragma once

#include "game/core/persistence/pd_prefab_reference.h"
#include "game/level/characters/character_hand_type.h"

namespace game {

class LevelCharacter;

/// Whom a `LevelCharacterCaller` calls, and what they bring.
class LevelCharacterCallerConfig : public DataAsset {
  ENGINE_TYPE(LevelCharacterCallerConfig);

 public:
  int id = 0;
  /// One who is in view stays put, and plays `animationNameOnInCameraView`.
  bool shouldCallOnlyIfOutOfCameraView = false;
  std::string animationNameOnInCameraView;
  std::string animationOnArrivalName;
  bool animationOnArrivalLoop = false;
  bool shouldholdItemInRightHand = false;
  bool isCharacterFlipped = false;
  Vector2 itemInHandPivot{0.5f, 0.5f};
  /// If there is one, the item is served on it.
  PDPrefabReference plateToUsePrefab;
  /// One of them is brought.
  std::vector<PDPrefabReference> prefabsToHoldInHand;
};

/// Summons a character with a puff, such as a waiter with a treat on a plate.
class LevelCharacterCaller : public Component {
  ENGINE_TYPE(LevelCharacterCaller);

 public:
  void CallCharacter();

 private:
  /// Null when it cannot come.
  Ref<LevelCharacter> BringToCallPoint(Ref<LevelCharacter> character) const;
  void GiveItem(LevelCharacter& character);
  /// With `None` it takes the left hand if that is empty, and else the right.
  void PutInHand(LevelCharacter& character, Ref<PDPrefab> instance, CharacterHandType preferredHand);

  // Settings
  Shared<LevelCharacterCallerConfig> _config;
  /// Its own object when absent.
  Ref<SceneObject> _callPoint;
};

}  // namespace game
