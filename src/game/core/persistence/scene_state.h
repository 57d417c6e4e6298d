#pragma once

#include "game/core/persistence/scene_object_map.h"
#include "game/core/persistence/scene_save.h"

/// Between the objects of the active scene and a `SceneSave`. A component that fails is logged, and the rest go on.
namespace game::SceneState {

/// The persistent objects, inactive ones too, in the order of the hierarchy. Gives a guid to those that have none.
SceneObjectMap MapSceneObjects();

/// The runtime spawns and the records.
SceneSave Capture();

/// Destroys a placed template and takes its parts off the map. The templates that lie in it stay in the scene.
void RemovePlacedObject(PDPrefab& prefab, SceneObjectMap& sceneObjects);
/// Makes the saved runtime spawns again, and enters their parts. False when one could not be made.
bool Respawn(const SceneSave& save, SceneObjectMap& sceneObjects);
/// Hands the records to the components of the object with this guid, if there is one. False when one failed.
bool ApplyRecords(const std::string& sceneGuid, const PersistentData& allData, const SceneObjectMap& sceneObjects,
                  std::string_view failureMessage);
/// Switches the objects off and on, so that they register and sort by their restored state.
void Refresh(const SceneObjectMap& sceneObjects);

}  // namespace game::SceneState
