/*
 * Lists the persistent parts of a template's copy and matches them with saved guids by position
 * alone. `CollectParts` must therefore find the same order when saving and when loading.
 */
#include "game/core/persistence/pd_prefab.h"

#include "engine/crypto/crypto.h"
#include "framework/utils/logging.h"
#include "game/core/persistence/prefab_guid_paths.h"

namespace game {

REGISTER_COMPONENT(PDPrefab, Component, _prefabGuid, _sceneObjects);

std::string PDPrefab::GetSceneObjectsData() {
  SceneData data;
  // A destroyed part gets a guid that has no records, so that the parts after it keep their positions.
  for (const Ref<PDSceneObject>& part : _sceneObjects) {
    data.sceneObjects.push_back(part ? part->EnsureSceneGuid() : Crypto::NewGuid());
  }
  return ToJson(data);
}

void PDPrefab::SetSceneObjectsData(const SceneData& sceneData) {
  for (int i = 0; i < Count(sceneData.sceneObjects); ++i) {
    // Surplus guids are logged and ignored, while those before them stay assigned. With fewer
    // guids than parts, the remaining parts keep what they had.
    if (i == Count(_sceneObjects)) {
      return Utils::SystemLogError(fmt::format("i is out of range! i[{0}] _sceneObjects.Length[{0}]", i), this);
    }
    if (_sceneObjects[i]) _sceneObjects[i]->SetSceneGuid(sceneData.sceneObjects[i]);
  }
}

void PDPrefab::EnsureSceneObjectGuids() {
  for (const Ref<PDSceneObject>& part : _sceneObjects) {
    if (part) part->EnsureSceneGuid();
  }
}

void PDPrefab::ClearSceneObjectGuids() {
  for (const Ref<PDSceneObject>& part : _sceneObjects) {
    if (part) part->SetSceneGuid({});
  }
}

void PDPrefab::OnRuntimeSpawn() {
  isRuntimeSpawn = true;
  // Cleared before the events, so that a listener that calls `EnsureSceneObjectGuids` does not
  // have its result wiped.
  ClearSceneObjectGuids();
  OnRuntimeSpawnAction();
  OnPrefabRuntimeSpawnAction(*this);
}

void PDPrefab::OnAuthored(const Origin& origin) {
  // Without a template path the guid stays as it was.
  if (!origin.templatePath.empty()) _prefabGuid = PrefabGuidPaths::GuidOf(origin.templatePath);
  _sceneObjects.clear();
  CollectParts(GetObject());
}

void PDPrefab::CollectParts(const SceneObject& object) {
  // An object comes before its children. A root A with children B and D, where B holds C, gives A,
  // B, C, D if all are persistent. A nested `PDPrefab` is skipped with everything below it.
  if (const auto part = object.GetComponent<PDSceneObject>()) _sceneObjects.push_back(part);
  for (const Ref<SceneObject>& child : object.GetChildren()) {
    if (!child->HasComponent<PDPrefab>()) CollectParts(*child);
  }
}

}  // namespace game
