/*
 * Keeps an object's guid and its entry in the shared map in step. A guid from the scene file is
 * entered in OnCreate, one made during play at once, and teardown takes the entry out.
 */
#include "game/core/persistence/pd_scene_object.h"

#include "engine/crypto/crypto.h"

namespace game {

REGISTER_COMPONENT(PDSceneObject, Component, sceneGuid);
REGISTER_COMPONENT(PDNewSceneItem, Component);

std::string PDSceneObject::GuidOf(Ref<SceneObject> object) {
  const Ref<PDSceneObject> identity = object ? object->GetComponent<PDSceneObject>() : nullptr;
  return identity ? identity->EnsureSceneGuid() : "";
}

const std::string& PDSceneObject::EnsureSceneGuid() {
  if (sceneGuid.empty()) SetSceneGuid(Crypto::NewGuid());
  return sceneGuid;
}

void PDSceneObject::SetSceneGuid(std::string sceneGuidToAssign) {
  // Must precede the assignment, because the entry is found under the old guid.
  All.Remove(sceneGuid);
  sceneGuid = std::move(sceneGuidToAssign);
  if (!sceneGuid.empty()) All.Set(*this);
}

void PDSceneObject::OnAuthored(const Origin& origin) {
  if (origin.isInScene && sceneGuid.empty()) sceneGuid = origin.objectId;
}

void PDSceneObject::OnCreate() {
  if (!sceneGuid.empty()) All.Set(*this);
}

void PDSceneObject::OnTeardown() { All.Remove(sceneGuid); }

}  // namespace game
