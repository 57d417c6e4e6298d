#pragma once

#include "game/core/persistence/pd_prefab.h"

namespace game {

/// A setting that names a template to spawn, written as its path: `"_spawn": "Food/Apple"`. The template is loaded
/// only when it is needed.
struct PDPrefabReference {
  static PDPrefabReference FromPath(std::string_view templatePath);

  bool IsValid() const { return !prefabGuid.empty(); }
  std::string GetPDPrefabPath() const;
  /// These log and give null when there is no such template.
  Ref<PDPrefab> GetPDPrefab() const;
  /// Without a position in the world, the copy sits at the template's own offset from the parent.
  Ref<PDPrefab> Spawn(std::optional<Vector2> position = {}, Ref<SceneObject> parent = {}) const;

  bool operator==(const PDPrefabReference&) const = default;

  std::string prefabGuid;
};

}  // namespace game

template <>
struct engine::Codec<game::PDPrefabReference> {
  static void Read(const DataReader& data, game::PDPrefabReference& reference);
};
