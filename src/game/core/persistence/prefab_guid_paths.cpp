/*
 * Finds a template's path by its guid in a map that is filled on demand: from the baked table at
 * first, and from the list of templates only when a guid is not in it.
 */
#include "game/core/persistence/prefab_guid_paths.h"

#include "engine/scene/scene_file.h"
#include "framework/utils/stored_data.h"

namespace game {

REGISTER_TYPE(PrefabGuidPaths, DataAsset, paths);

namespace {

PerRun<std::unordered_map<std::string, std::string>> prefabGuidPaths;

void ReadTable() {
  const auto table = Utils::LoadFromResources<PrefabGuidPaths>(PrefabGuidPaths::PREFAB_GUIDS_PATH);
  if (!table) return;
  for (const auto& [guid, path] : table->paths) prefabGuidPaths[guid] = path;
}

/// Content that was added after the bake has no rows.
void AddUnlistedTemplates() {
  // Adds only guids that the map lacks, so a baked row wins over a path listed here.
  for (const std::string& path : Templates::List()) prefabGuidPaths.try_emplace(PrefabGuidPaths::GuidOf(path), path);
}

}  // namespace

std::string PrefabGuidPaths::GuidOf(std::string_view templatePath) { return StableId(templatePath); }

std::string PrefabGuidPaths::GetPrefabPath(const std::string& prefabGuid) {
  if (prefabGuid.empty()) {
    Log::Error("prefabGuid is null or empty!");
    return {};
  }
  if (prefabGuidPaths.empty()) ReadTable();
  // Runs again for each lookup of an unknown guid, since failures are not remembered.
  if (!prefabGuidPaths.contains(prefabGuid)) AddUnlistedTemplates();

  const auto found = prefabGuidPaths.find(prefabGuid);
  if (found != prefabGuidPaths.end()) return found->second;
  Log::Error("No path found for prefabGuid[{}]", prefabGuid);
  return {};
}

}  // namespace game
