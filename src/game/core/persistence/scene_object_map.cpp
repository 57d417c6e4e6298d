/*
 * Looks persistent objects up by guid in a hash map, and numbers the entries as they come in so
 * that a listing can be sorted back into that order.
 */
#include "game/core/persistence/scene_object_map.h"

#include "game/core/persistence/pd_scene_object.h"

namespace game {

Ref<PDSceneObject> SceneObjectMap::Find(const std::string& sceneGuid) const {
  const auto found = _entries.find(sceneGuid);
  return found == _entries.end() ? nullptr : found->second.sceneObject;
}

Ref<SceneObject> SceneObjectMap::FindObject(const std::string& sceneGuid) const {
  const Ref<PDSceneObject> found = Find(sceneGuid);
  return found ? &found->GetObject() : nullptr;
}

std::vector<Ref<PDSceneObject>> SceneObjectMap::Values() const {
  std::vector<Entry> living;
  for (const auto& [guid, entry] : _entries) {
    // An entry with an empty reference is skipped here, though IsEmpty still counts it.
    if (entry.sceneObject) living.push_back(entry);
  }
  std::ranges::sort(living, {}, &Entry::order);

  std::vector<Ref<PDSceneObject>> values(living.size());
  std::ranges::transform(living, values.begin(), &Entry::sceneObject);
  return values;
}

void SceneObjectMap::Set(PDSceneObject& sceneObject) {
  // Replacing an entry takes a new number too, so the guid moves to the end of Values.
  _entries[sceneObject.GetSceneGuid()] = {sceneObject, _nextOrder++};
}

}  // namespace game
