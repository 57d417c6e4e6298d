/*
 * Reads each scene and, where it holds a LevelManager, writes three maps of it: the guids of its
 * persistent objects, its characters and its loose clothing. MapLevels loads a scene once and
 * hands it to the three Map functions, which only read it and share WriteMap for the output path.
 */
#include "bake/baker.h"
#include "engine/scene/scene_file.h"
#include "game/behaviours/wearables/level_clothing_item.h"
#include "game/core/persistence/pd_scene_object.h"
#include "game/level/characters/level_character.h"
#include "game/level/manager/level_manager.h"
#include "game/level/scene_data/level_scene_maps.h"

namespace bake {
namespace {

using namespace game;

struct GuidMapFile {
  std::string type = "LevelSceneObjectGuidMap";
  std::string sceneName;
  std::vector<std::string> sceneObjectGuids;

  ENGINE_RECORD(GuidMapFile, type, sceneName, sceneObjectGuids);
};

struct CharacterMapFile {
  std::string type = "LevelSceneCharacterMap";
  std::vector<LevelSceneCharacterMap::Character> characters;

  ENGINE_RECORD(CharacterMapFile, type, characters);
};

struct ClothingMapFile {
  std::string type = "LevelSceneClothingMap";
  std::vector<LevelSceneClothingMap::Clothing> clothings;

  ENGINE_RECORD(ClothingMapFile, type, clothings);
};

// Folder and scene name are joined with nothing between them, so a separator has to be part of the
// folder.
void WriteMap(Baker& baker, std::string_view folder, std::string_view sceneName, std::string json) {
  baker.Write(fmt::format("data/{}{}.json", folder, sceneName), std::move(json));
}

void MapObjects(Baker& baker, const std::string& sceneName, const SceneObject& scene) {
  GuidMapFile map{.sceneName = sceneName};
  // Inactive objects are included here and in the two maps below; without that, whatever starts
  // switched off would be missing from them.
  for (const auto& object : scene.GetComponentsInChildren<PDSceneObject>(Include::Inactive)) {
    map.sceneObjectGuids.push_back(object->GetSceneGuid());
  }
  // The map is written even when the scene has no such objects, so each level gets all three
  // files.
  WriteMap(baker, LevelSceneObjectGuidMap::SCECNE_OBJECT_GUID_MAP_PATH, sceneName, ToJson(map));
}

void MapCharacters(Baker& baker, const std::string& sceneName, const SceneObject& scene) {
  CharacterMapFile map;
  for (const auto& character : scene.GetComponentsInChildren<LevelCharacter>(Include::Inactive)) {
    // The position is the one the object has in the scene as loaded. The scene's name is repeated
    // in each record, unlike in the guid map, which holds it once.
    map.characters.push_back({character->GetSceneCharacterId(), character->GetObject().GetPosition(), sceneName});
  }
  WriteMap(baker, LevelSceneCharacterMap::SCECNE_CHARACTER_MAP_PATH, sceneName, ToJson(map));
}

void MapClothes(Baker& baker, const std::string& sceneName, const SceneObject& scene) {
  ClothingMapFile map;
  for (const auto& piece : scene.GetComponentsInChildren<LevelClothingItem>(Include::Inactive)) {
    map.clothings.push_back({piece->GetSkinName(), piece->GetObject().GetPosition(), sceneName});
  }
  WriteMap(baker, LevelSceneClothingMap::SCECNE_CLOTHING_MAP_PATH, sceneName, ToJson(map));
}

void MapLevels(Baker& baker) {
  baker.ForEachSource("scenes/", ".json", [&](const std::string& path) {
    // The name keeps its subfolders and loses the root and the ending: "scenes/a/b.json" becomes
    // "a/b". It serves both to read the scene and to name the maps.
    const std::string name = std::filesystem::path(path).lexically_relative("scenes").replace_extension();
    const auto scene = ReadSceneFile(name);
    // Scenes without a LevelManager, such as plain menus would be, get no maps at all.
    if (!scene->GetComponentInChildren<LevelManager>()) return;
    MapObjects(baker, name, *scene);
    MapCharacters(baker, name, *scene);
    MapClothes(baker, name, *scene);
  });
}

const Step kStep("scene maps", Stage::Index, &MapLevels);

}  // namespace
}  // namespace bake
