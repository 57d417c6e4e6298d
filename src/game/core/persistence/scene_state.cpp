/*
 * Maps the persistent objects of the active scene by guid, captures their records and runtime
 * copies into a SceneSave, and brings both back from one. The map is what the steps of a restore
 * share: Respawn adds to it, RemovePlacedObject takes parts off it, and ApplyRecords and Refresh
 * work with what it then holds. Respawn has to come before ApplyRecords if the records of spawned
 * parts are to find their objects.
 */
#include "game/core/persistence/scene_state.h"

#include "framework/utils/logging.h"
#include "game/core/persistence/has_persistent_data.h"
#include "game/core/persistence/pd_prefab.h"
#include "game/core/persistence/retired_scene_objects.h"
#include "game/core/utils/objects.h"
#include "game/core/utils/wenzo_constants.h"

namespace game {

namespace {

// Gathers the components of one type from the roots downwards. A tag on a root rules out its whole
// tree, while tags further down are not looked at. Objects about to be destroyed are passed over
// one by one.
template <class T>
std::vector<Ref<T>> FindInScope() {
  using namespace WenzoConstants::Tags;
  std::vector<Ref<T>> found;
  for (const SceneObject* root : Scenes::GetActive().ViewRoots()) {
    if (root->HasTag(DESTROYED) || root->HasTag(IGNORE_PERSISTENT_DATA)) continue;
    for (const Ref<T>& component : root->GetComponentsInChildren<T>(Include::Inactive)) {
      if (!component->GetObject().IsBeingDestroyed()) found.push_back(component);
    }
  }
  return found;
}

// Puts the records of all components of one object into a single map. They share one set of keys,
// so when two components use the same key, the later one wins.
PersistentData CollectRecords(const PDSceneObject& sceneObject) {
  PersistentData merged;
  for (const Ref<IHasPersistentData>& component : sceneObject.GetComponents<IHasPersistentData>()) {
    const auto merge = [&] {
      // GetPersistentData runs before the first entry is moved, so a throw in it leaves the map as
      // the earlier components filled it.
      for (auto& [key, text] : component->GetPersistentData()) merged[key] = std::move(text);
    };
    Utils::CallLoggingFailure("PersistentDataManager: GetPersistentData Failed", merge, component);
  }
  return merged;
}

void EnterParts(const PDPrefab& copy, SceneObjectMap& sceneObjects) {
  for (const Ref<PDSceneObject>& part : copy.GetSceneObjects()) {
    if (!part) {
      Utils::SystemLogError(fmt::format("sceneObject is null! sceneObject[{}]", copy.GetName()), &copy.GetObject());
    } else if (part->GetSceneGuid().empty()) {
      Utils::SystemLogError(fmt::format("sceneGuid is null or empty! sceneObject[{}]", part->GetName()), part);
    } else {
      sceneObjects.Set(*part);
    }
  }
}

// True means that nothing is left to do for this copy, which includes the two cases where it is
// skipped on purpose. False means that its text could not be read or its template could not be
// spawned.
bool RespawnCopy(const std::string& prefabGuid, std::string_view text, int savedInBuild, SceneObjectMap& sceneObjects) {
  const auto parts = Utils::TryLoadSerializableClassFromString<PDPrefab::SceneData>(text);
  if (!parts) return false;
  const auto isInScene = [&](const std::string& sceneGuid) { return sceneObjects.Contains(sceneGuid); };
  // One part that is already mapped is enough to skip the whole copy. Since EnterParts maps the
  // parts of each new copy, a copy that is listed twice in the save is made once.
  if (std::ranges::any_of(parts->sceneObjects, isInScene)) return true;
  // What took its place is in the scene already.
  const auto isRetired = [&](const std::string& sceneGuid) {
    return RetiredSceneObjects::IsRetiredHere(sceneGuid, savedInBuild);
  };
  if (std::ranges::any_of(parts->sceneObjects, isRetired)) {
    Log::Info("A saved copy of an object that the scene no longer has is left out: [{}]", prefabGuid);
    return true;
  }

  const Ref<PDPrefab> copy = PDUtils::Spawn(prefabGuid);
  if (!copy) {
    Log::Error("instance is null!");
    return false;
  }
  // The saved data goes in first, because EnterParts files each part under the guid that it has at
  // that moment.
  copy->SetSceneObjectsData(*parts);
  EnterParts(*copy, sceneObjects);
  return true;
}

}  // namespace

SceneObjectMap SceneState::MapSceneObjects() {
  SceneObjectMap sceneObjects;
  for (const Ref<PDSceneObject>& sceneObject : FindInScope<PDSceneObject>()) {
    const std::string& sceneGuid = sceneObject->EnsureSceneGuid();
    // Of two objects with the same guid, the first in the hierarchy keeps the entry. The later one
    // is logged and stays off the map.
    if (sceneObjects.Contains(sceneGuid)) {
      Utils::SystemLogError(fmt::format("sceneGuid is already in the collection for sceneObject[{}] sceneGuid[{}]",
                                        sceneObject->GetName(), sceneGuid),
                            sceneObject);
    } else {
      sceneObjects.Set(*sceneObject);
    }
  }
  return sceneObjects;
}

SceneSave SceneState::Capture() {
  SceneSave save;
  for (const Ref<PDPrefab>& prefab : FindInScope<PDPrefab>()) {
    if (prefab->isRuntimeSpawn) save.prefabs[prefab->GetPrefabGuid()].push_back(prefab->GetSceneObjectsData());
  }
  // Copies without a template guid have gathered under the empty key, so one removal drops them
  // all.
  if (save.prefabs.Remove("")) Log::Error("prefabGuid is null or empty!");

  for (const Ref<PDSceneObject>& sceneObject : MapSceneObjects().Values()) {
    PersistentData records = CollectRecords(*sceneObject);
    if (!records.empty()) save.sceneObjects.Add(sceneObject->GetSceneGuid(), std::move(records));
  }
  return save;
}

void SceneState::RemovePlacedObject(PDPrefab& prefab, SceneObjectMap& sceneObjects) {
  // Inactive ones too: the child may have taken them out of this, and they are judged by their own guids.
  for (const Ref<PDPrefab>& nested : prefab.GetComponentsInChildren<PDPrefab>(Include::Inactive)) {
    // Without a parent it becomes a root, and the destruction of the outer object below does not
    // reach it. The search also returns the prefab itself, hence the test.
    if (nested != &prefab) nested->GetObject().SetParent(nullptr);
  }
  // The parts leave the map before the object is destroyed, because their guids are read from the
  // parts themselves.
  for (const Ref<PDSceneObject>& part : prefab.GetSceneObjects()) {
    if (part) {
      sceneObjects.Remove(part->GetSceneGuid());
    } else {
      Log::Error("childSceneObject is null! pdPrefab[{}]", prefab.GetName());
    }
  }
  prefab.OnBeforeDestroyOnSceneLoad();
  WenzoUtils::DestroyGeneric(prefab.GetObject());
}

bool SceneState::Respawn(const SceneSave& save, SceneObjectMap& sceneObjects) {
  bool madeAll = true;
  // A file without a build number is older than any that has one.
  const int savedInBuild = save.buildNumber.value_or(0);
  for (const auto& [prefabGuid, copies] : save.prefabs) {
    // The &= calls RespawnCopy in each round, so a copy that fails does not keep the later ones
    // from being made.
    for (const std::string& copy : copies) madeAll &= RespawnCopy(prefabGuid, copy, savedInBuild, sceneObjects);
  }
  return madeAll;
}

bool SceneState::ApplyRecords(const std::string& sceneGuid, const PersistentData& allData,
                              const SceneObjectMap& sceneObjects, std::string_view failureMessage) {
  const Ref<PDSceneObject> sceneObject = sceneObjects.Find(sceneGuid);
  // A guid without an object counts as success, as false is kept for components that failed.
  if (!sceneObject) return true;
  bool appliedAll = true;
  for (const Ref<IHasPersistentData>& component : sceneObject->GetComponents<IHasPersistentData>()) {
    // Each component gets the full set of the object, since CollectRecords merged the records
    // without noting which component wrote which key.
    const auto apply = [&] { component->SetPersistentData(allData, sceneObjects); };
    appliedAll &= Utils::CallLoggingFailure(failureMessage, apply, component);
  }
  return appliedAll;
}

void SceneState::Refresh(const SceneObjectMap& sceneObjects) {
  for (const Ref<PDSceneObject>& sceneObject : sceneObjects.Values()) {
    SceneObject& object = sceneObject->GetObject();
    // An object that is switched off itself stays off. One that is on below an inactive parent is
    // still toggled, as its own switch is what counts here.
    if (!object.IsActiveSelf()) continue;
    object.SetActive(false);
    object.SetActive(true);
  }
}

}  // namespace game
