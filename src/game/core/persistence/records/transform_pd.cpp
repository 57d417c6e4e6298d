/*
 * Records an object's local position and persistent parent, and puts both back.
 */
#include "game/core/persistence/records/transform_pd.h"

#include "engine/core/strings.h"
#include "game/core/persistence/pd_scene_object.h"

namespace game {

TransformPD TransformPD::Of(const SceneObject& object) {
  return {PDSceneObject::GuidOf(object.GetParent()), object.GetLocalPosition()};
}

std::optional<TransformPD> TransformPD::TryGetData(const PersistentData& allData) {
  return PDUtils::TryGetData<TransformPD>(allData);
}

void TransformPD::SetFromData(const PersistentData& allData, const SceneObjectMap& objects, SceneObject& object) {
  const auto saved = TryGetData(allData);
  if (!saved) return;

  if (Trim(saved->parent).empty()) {
    const Ref<SceneObject> current = object.GetParent();
    // A parent without identity was recorded as an empty guid, so it is left in place; only a
    // persistent one is taken off.
    if (current && current->HasComponent<PDSceneObject>()) object.SetParent(nullptr);
  } else if (const Ref<SceneObject> savedParent = objects.FindObject(saved->parent)) {
    object.SetParent(savedParent);
  } else {
    Log::Error("parent[{}] is not in the objects collection!", saved->parent);
  }
  // Comes after the parent is set, because a local position is relative to it. If the saved parent
  // was not found, the position still applies under the current one.
  object.SetLocalPosition3D({saved->position, 0});
}

}  // namespace game
