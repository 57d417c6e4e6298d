#pragma once

#include "game/core/persistence/pd_prefab.h"

/// Keeps the objects that are on their way from one scene to another, in bulks by key. A bulk stays in memory for the
/// run, and is written to a file of its own by the first save after it changed.
namespace game::SeparatedPDManager {

inline constexpr std::string_view FOLDER = "/PersistantData/Separated/";

/// One object in transit, with all that lies in it.
struct ObjectData {
  /// One copy of a template.
  struct ItemData {
    /// One of its parts.
    struct SceneObjectData {
      std::string sceneGuid;
      /// The records of each component that saves any, matched by position.
      std::optional<std::vector<std::string>> persistentDataList;

      ENGINE_RECORD(SceneObjectData, sceneGuid, persistentDataList);
    };

    std::string prefabGuid;
    std::vector<SceneObjectData> sceneObjectsData;

    ENGINE_RECORD(ItemData, prefabGuid, sceneObjectsData);
  };

  std::string prefabGuid;
  std::string sceneGuid;
  std::vector<ItemData> items;

  ENGINE_RECORD(ObjectData, prefabGuid, sceneGuid, items);
};

struct BulkData {
  bool isDirty = false;
  std::string extraData;
  std::vector<ObjectData> items;

  ENGINE_RECORD(BulkData, isDirty, extraData, items);
};

/// An empty bulk under the key, in place of any, written by the next save: a receiver learns that nothing is on its
/// way, which no bulk at all does not tell it.
Shared<BulkData> StartBulkData(const std::string& key);
/// Adds a snapshot of the object, in place of an earlier one. The caller removes the object. Null for bad input.
Shared<BulkData> AddToBulkData(const std::string& key, Ref<PDPrefab> pdPrefab);
/// From memory or else from its file. Null when there is none.
Shared<BulkData> TryLoadBulkData(const std::string& key);

/// The roots of the bulk's objects, for the caller to place. None when there is no bulk.
/// A bulk that is deleted here is gone for this scene at once, but keeps its file until `OnSceneSaved`.
std::optional<std::vector<Ref<PDPrefab>>> TrySpawnObjectsFromBulkData(const std::string& key, bool shouldDeleteData);
Ref<PDPrefab> SpawnObjectFromData(const ObjectData& objectData);

/// Empties the key's file, and deletes it if asked.
void DeleteKey(const std::string& key, bool makeDeleteFileCommand);
void DeleteAllData();
/// Writes the bulks that changed.
void OnSavePersistentData();
/// Deletes the files of the bulks that the active scene took in, now that its own file holds their objects.
void OnSceneSaved();

std::string GetFileKey(std::string_view key);
void EnsureFolder();

}  // namespace game::SeparatedPDManager
