#pragma once

#include "game/game.h"

namespace game {

/// The table from template guids, which saves hold, to the templates' paths. The bake writes it.
class PrefabGuidPaths : public DataAsset {
  ENGINE_TYPE(PrefabGuidPaths);

 public:
  static constexpr std::string_view PREFAB_GUIDS_PATH = "PersistantData/PrefabGuidPaths";

  struct PrefabGuidPath {
    std::string guid;
    std::string path;

    ENGINE_RECORD(PrefabGuidPath, guid, path);
  };

  static std::string GuidOf(std::string_view templatePath);
  /// Empty, and logged, for a guid that names no template.
  static std::string GetPrefabPath(const std::string& prefabGuid);

  std::vector<PrefabGuidPath> paths;
};

}  // namespace game
