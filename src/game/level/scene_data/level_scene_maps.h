#pragma once

#include "game/game.h"

// What each level's scene holds when it is new, for code that must know without loading it. The bake writes one asset
// of each kind for a level, and they are read once in a run.
namespace game {

class LevelSceneCharacterMap : public DataAsset {
  ENGINE_TYPE(LevelSceneCharacterMap);

 public:
  struct Character {
    int id = 0;
    Vector2 position;
    std::string sceneName;

    ENGINE_RECORD(Character, id, position, sceneName);
  };

  static constexpr std::string_view SCECNE_CHARACTER_MAP_PATH = "Level/SceneCharacterMap/";

  /// Empty for a scene without any.
  static std::vector<Character> GetCharacters(const std::string& sceneName);
  static std::optional<Character> TryGetCharacter(int id);

  std::vector<Character> characters;
};

class LevelSceneClothingMap : public DataAsset {
  ENGINE_TYPE(LevelSceneClothingMap);

 public:
  struct Clothing {
    std::string skinName;
    Vector2 position;
    std::string sceneName;

    ENGINE_RECORD(Clothing, skinName, position, sceneName);
  };

  static constexpr std::string_view SCECNE_CLOTHING_MAP_PATH = "Level/SceneClothingMap/";

  /// By skin name. Empty for a scene without any.
  static OrderedMap<std::string, Clothing> GetClothings(const std::string& sceneName);
  static std::optional<Clothing> TryGetClothing(const std::string& skinName);

  std::vector<Clothing> clothings;
};

class LevelSceneObjectGuidMap : public DataAsset {
  ENGINE_TYPE(LevelSceneObjectGuidMap);

 public:
  static constexpr std::string_view SCECNE_OBJECT_GUID_MAP_PATH = "Level/SceneObjectGuidMap/";

  static bool IsItemPartOfSomeScene(const std::string& guid);
  static bool IsItemPartOfScene(const std::string& sceneName, const std::string& guid);

  std::string sceneName;
  std::vector<std::string> sceneObjectGuids;
};

}  // namespace game
