#pragma once

#include "game/game.h"

namespace game {

class LevelCharacter;

/// Where an avatar is and what it carries. It is kept in the stored settings, apart from the scenes' saves, so that
/// any level can tell whether a character belongs to it, and bring it in with its things.
struct LevelCharacterData {
  struct ItemData {
    struct SceneObjectData {
      std::string sceneGuid;
      /// A JSON object of records for each persistent component, matched by position.
      std::vector<std::string> persistentDataList = {};

      ENGINE_RECORD(SceneObjectData, sceneGuid, persistentDataList);
    };

    std::string prefabGuid;
    std::vector<SceneObjectData> sceneObjectsData = {};

    ENGINE_RECORD(ItemData, prefabGuid, sceneObjectsData);
  };

  static constexpr std::string_view KEY_PREFIX = "LevelCharacterData_";
  static constexpr std::string_view LIST_KEY = "LevelCharacterData_List";

  int characterId = 0;
  /// The character's own, which it keeps wherever it is made again.
  std::string sceneGuid = {};
  /// Empty while it is in the phone.
  std::string gameSceneId = {};
  std::vector<ItemData> items = {};

  ENGINE_RECORD(LevelCharacterData, characterId, sceneGuid, gameSceneId, items);

  /// None, and logged, when the character has no identity to be saved under. Do not destroy it then.
  static std::optional<LevelCharacterData> SaveData(LevelCharacter& character, bool isInsideScene);
  void Save() const;
  static std::optional<LevelCharacterData> TryGetData(int characterId);
  /// Gives a character that was just spawned its identity back, and makes what it carried again.
  static void ApplyDataIfExists(LevelCharacter& character);

  // These give none, or false, until the first record is saved.
  static std::optional<std::vector<int>> TryGetListOfIds();
  static bool DeleteData(int id);
  static bool DeleteAllData();
  static bool LogData();
};

}  // namespace game
