/*
 * Turns a template's path into the guid that a reference stores, and uses that guid to find or
 * spawn the template. The codec at the end reads such a path from a data file.
 */
#include "game/core/persistence/pd_prefab_reference.h"

#include "engine/scene/content.h"
#include "engine/scene/scene_file.h"
#include "game/core/persistence/pd_utils.h"
#include "game/core/persistence/prefab_guid_paths.h"

namespace game {

PDPrefabReference PDPrefabReference::FromPath(std::string_view templatePath) {
  return {PrefabGuidPaths::GuidOf(templatePath)};
}

std::string PDPrefabReference::GetPDPrefabPath() const { return PrefabGuidPaths::GetPrefabPath(prefabGuid); }

Ref<PDPrefab> PDPrefabReference::GetPDPrefab() const { return PDUtils::GetPrefab(prefabGuid); }

Ref<PDPrefab> PDPrefabReference::Spawn(std::optional<Vector2> position, Ref<SceneObject> parent) const {
  const Ref<PDPrefab> prefab = GetPDPrefab();
  const Ref<PDPrefab> copy = PDUtils::Spawn(prefab, position.value_or(Vector2(0, 0)), parent);
  // The spawn above used (0, 0) as a stopgap. A template with the local position (2, 1) ends up at
  // (2, 1) from its parent. A failed spawn skips this and returns null.
  if (copy && !position) copy->GetObject().SetLocalPosition(prefab->GetObject().GetLocalPosition());
  return copy;
}

}  // namespace game

void engine::Codec<game::PDPrefabReference>::Read(const DataReader& data, game::PDPrefabReference& reference) {
  // Null is allowed and leaves a reference for which `IsValid` is false.
  if (data.IsNull()) return reference.prefabGuid.clear();
  std::string_view path = data.AsText();
  // As in any other reference to a template.
  if (path.starts_with('@')) path.remove_prefix(1);
  // Checked while reading, so that a misspelt path fails here and not at the first spawn.
  // `@Food/Apple` and `Food/Apple` give the same guid.
  if (!Content::Exists(detail::TemplateFileOf(path))) data.Fail(fmt::format("there is no template \"{}\"", path));
  reference = game::PDPrefabReference::FromPath(path);
}
