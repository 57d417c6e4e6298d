#include "bake/baker.h"
#include "engine/scene/scene_file.h"
#include "game/core/persistence/pd_scene_object.h"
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

void WriteMap(Baker& baker, std::string_view folder, std::string_view sceneName, std::string json) {
  baker.Write(fmt::format("data/{}{}.json", folder, sceneName), std::move(json));
}

void MapObjects(Baker& baker, const std::string& sceneName, const SceneObject& scene) {
  GuidMapFile map{.sceneName = sceneName};
  for (const auto& object : scene.GetComponentsInChildren<PDSceneObject>(Include::Inactive)) {
    map.sceneObjectGuids.push_back(object->GetSceneGuid());
  }
  WriteMap(baker, LevelSceneObjectGuidMap::SCECNE_OBJECT_GUID_MAP_PATH, sceneName, ToJson(map));
}

void MapLevels(Baker& baker) {
  baker.ForEachSource("scenes/", ".json", [&](const std::string& path) {
    const std::string name = std::filesystem::path(path).lexically_relative("scenes").replace_extension();
    const auto scene = ReadSceneFile(name);
    if (!scene->GetComponentInChildren<LevelManager>()) return;
    MapObjects(baker, name, *scene);
  });
}

const Step kStep("scene maps", Stage::Index, &MapLevels);

}  // namespace
}  // namespace bake
