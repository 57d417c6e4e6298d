#pragma once

#include "game/level/characters/character_hand_type.h"

namespace game {
class LevelCharacter;
class LevelItem;
class PDPrefab;
}  // namespace game

/// What developers and testers run to see the game at work.
namespace tools {

using namespace game;

/// A soak test for a level. It empties the level, stands a row of avatars along its floor, gives each one a thing of
/// another kind to hold, wear, sit or lie on, and then keeps them all acting out what those things offer, switching
/// hands in between, for as long as the scene runs. It wipes the level's save and every avatar's whereabouts, so it is
/// only for a profile whose saves may be lost. See docs/scripts.md.
class LevelQAManager : public Component {
  ENGINE_TYPE(LevelQAManager);

 public:
  static inline Ref<LevelQAManager> Instance;

  /// Adds one to the first level that loads from now on.
  static void PlaceInFirstLevel();

  /// Puts the item in that hand, sliding there and with the events, when the hand is empty.
  static bool TryPutInHand(LevelCharacter& character, LevelItem& item, CharacterHandType hand);
  /// Moves what the right hand holds to the left one, or else what the left one holds to the right.
  static void SwitchHands(LevelCharacter& character);

  /// The row of avatars from left to right, gone ones included.
  std::vector<Ref<LevelCharacter>> GetPlacedAvatars() const;
  /// The templates that the avatars are given things from, in the order in which they are given.
  const std::vector<Ref<PDPrefab>>& GetChosenTemplates() const { return _templates; }
  /// True once the avatars have their things and the time runs at its own pace again.
  bool IsSetUp() const { return _isSetUp; }

 private:
  struct PlacedAvatar {
    Ref<LevelCharacter> character;
    Vector2 position;
    int nextAnimation = 0;
  };

  void OnCreate() override;
  void OnStart() override;
  void OnTeardown() override;

  Routine Soak();
  void SetFastForward(bool isFast);
  void EmptyLevel();
  void ChooseAvatarsAndTemplates();
  bool TryChooseTemplate(PDPrefab& prefab);
  Routine PlaceAvatars();
  Routine GiveItems();
  void GiveItem(PlacedAvatar& avatar, PDPrefab& prefab);
  void PlayAnimations();

  // Settings
  /// Where the templates are looked for; among all of them when it is empty.
  std::string _templatesFolder;

  std::vector<int> _avatarIds;
  std::vector<Ref<PDPrefab>> _templates;
  std::vector<const Type*> _coveredKinds;
  Bounds _spawnBounds;
  int _avatarsToPlace = 0;
  std::vector<PlacedAvatar> _placed;
  size_t _nextTemplate = 0;
  bool _isFastForwarding = false;
  bool _isSetUp = false;
};

}  // namespace tools
