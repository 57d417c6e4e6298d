/*
 * Loads every template and writes a table from prefab guid to template path, for those that carry
 * a PDPrefab.
 */
#include "bake/baker.h"
#include "game/core/persistence/pd_prefab.h"
#include "game/core/persistence/prefab_guid_paths.h"

namespace bake {
namespace {

using namespace game;

struct TableFile {
  std::string type = "PrefabGuidPaths";
  std::vector<PrefabGuidPaths::PrefabGuidPath> paths;

  ENGINE_RECORD(TableFile, type, paths);
};

void ListSpawnableTemplates(Baker& baker) {
  TableFile table;
  for (const std::string& path : Templates::List()) {
    const auto prefab = Templates::Require(path).GetComponent<PDPrefab>();
    // Templates without the component are skipped, not treated as errors.
    if (prefab) table.paths.push_back({prefab->GetPrefabGuid(), path});
  }
  baker.Write(fmt::format("data/{}.json", PrefabGuidPaths::PREFAB_GUIDS_PATH), ToJson(table));
}

const Step kStep("template guids", Stage::Index, &ListSpawnableTemplates);

}  // namespace
}  // namespace bake
