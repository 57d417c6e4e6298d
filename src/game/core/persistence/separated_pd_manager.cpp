/*
 * Carries objects between scenes: AddToBulkData takes a snapshot of a prefab tree into a bulk held
 * by key, and TrySpawnObjectsFromBulkData builds the objects again in the scene that asks. Two
 * maps hold the state, one with the bulks and one with the scenes that took them in.
 * OnSavePersistentData writes changed bulks to their files. OnSceneSaved has to follow the writing
 * of the receiving scene's own file, since it deletes the files that the objects came from.
 */
#include "game/core/persistence/separated_pd_manager.h"

#include "framework/storage/file_manager.h"
#include "framework/utils/logging.h"
#include "game/core/persistence/has_persistent_data.h"
#include "game/core/persistence/save_files.h"

namespace game::SeparatedPDManager {

namespace {

using ItemData = ObjectData::ItemData;
using SceneObjectData = ItemData::SceneObjectData;

// The pointers are shared, so a bulk that was handed out stays valid after its key is removed or
// replaced. Changes made to it from then on are no longer written.
PerRun<OrderedMap<std::string, Shared<BulkData>>> bulks;
/// The scene that took each bulk in. If that ends without a save, as in a crash, the bulk arrives again.
PerRun<OrderedMap<std::string, Ref<Scene>>> receivers;

Folder GetFolder() { return FileManager::instance->GetFolder().Subfolder(FOLDER); }

std::string WriteRecords(const PersistentData& records, PDSceneObject& part) {
  try {
    return ToJson(records);
  } catch (const std::exception& error) {
    Utils::SystemLogError(fmt::format("{} data serialize failed! Exception[{}] data[{} records]", part.GetName(),
                                      Log::Explain(error), records.size()),
                          part);
    // Texts are matched to components by position, so this one keeps its place.
    return "{}";
  }
}

// Takes one text per component in the order of GetComponents, the order in which RestorePart reads
// them back. The components of a template must therefore keep their order between the two.
SceneObjectData SnapshotPart(PDSceneObject& part) {
  std::vector<std::string> texts;
  for (const Ref<IHasPersistentData>& component : part.GetComponents<IHasPersistentData>()) {
    texts.push_back(WriteRecords(component->GetPersistentData(), part));
  }
  return {part.GetSceneGuid(), std::move(texts)};
}

ObjectData Snapshot(const PDPrefab& root, PDSceneObject& identity) {
  // The list holds the root as well as the prefabs nested in it, and each becomes an item of its
  // own.
  const auto prefabs = root.GetComponentsInChildren<PDPrefab>(Include::Inactive);
  // All guids first, since records refer to each other's objects by them.
  for (const Ref<PDPrefab>& prefab : prefabs) prefab->EnsureSceneObjectGuids();

  ObjectData object{root.GetPrefabGuid(), identity.EnsureSceneGuid(), {}};
  for (const Ref<PDPrefab>& prefab : prefabs) {
    ItemData& item = object.items.emplace_back(ItemData{prefab->GetPrefabGuid(), {}});
    for (const Ref<PDSceneObject>& part : prefab->GetSceneObjects()) {
      // A missing part still gets an entry, since SpawnItem matches data to parts by index. With
      // the second of three parts missing, the list has three entries and the last part keeps
      // index 2.
      item.sceneObjectsData.push_back(part ? SnapshotPart(*part) : SceneObjectData());
    }
  }
  return object;
}

/// With the saved guids, and as yet without the records.
Ref<PDPrefab> SpawnItem(const ItemData& item, SceneObjectMap& spawnedParts) {
  const Ref<PDPrefab> copy = PDUtils::Spawn(item.prefabGuid);
  if (!copy) {
    Log::Error("instance is null for prefabGuid[{}]", item.prefabGuid);
    return nullptr;
  }
  const auto& parts = copy->GetSceneObjects();
  // Data beyond the parts of the template is logged and left unused. With three saved entries and
  // two parts, the loop below handles entries 0 and 1.
  if (item.sceneObjectsData.size() > parts.size()) Log::Error("instance.SceneObjects.Length <= i!");
  for (size_t i = 0; i < std::min(parts.size(), item.sceneObjectsData.size()); ++i) {
    parts[i]->SetSceneGuid(item.sceneObjectsData[i].sceneGuid);
    // An empty guid, as saved for a missing part, is not entered, so the later pass over the
    // records finds nothing to restore for it.
    if (!parts[i]->GetSceneGuid().empty()) spawnedParts.Set(*parts[i]);
  }
  return copy;
}

void RestorePart(PDSceneObject& part, const SceneObjectData& data) {
  if (!data.persistentDataList) return Log::Error("persistentDataList is null!");
  const auto components = part.GetComponents<IHasPersistentData>();
  for (size_t i = 0; i < components.size(); ++i) {
    const auto restore = [&] {
      // The at() throws when there are fewer texts than components, and the wrapper turns that
      // into a log entry for this component alone. With two texts and three components, the first
      // two are still restored.
      const DataDocument records = DataDocument::FromText(data.persistentDataList->at(i));
      components[i]->SetPersistentData(PDUtils::ReadData(records.GetRoot()), PDSceneObject::All);
    };
    Utils::CallLoggingFailure(part.GetName() + " data parsing failed!", restore, part);
  }
}

}  // namespace

Shared<BulkData> StartBulkData(const std::string& key) {
  if (key.empty()) {
    Log::Error("StartBulkData: key is null or empty!");
    return nullptr;
  }
  Shared<BulkData> bulk = bulks[key] = MakeShared<BulkData>();
  // Without the flag the next save would skip the empty bulk, and its file would keep what it held
  // before.
  bulk->isDirty = true;
  return bulk;
}

Shared<BulkData> AddToBulkData(const std::string& key, Ref<PDPrefab> pdPrefab) {
  // The root needs a PDSceneObject of its own, as its guid tells the objects of a bulk apart.
  const Ref<PDSceneObject> identity = pdPrefab ? pdPrefab->GetComponent<PDSceneObject>() : nullptr;
  if (key.empty() || !identity) {
    const char* problem = key.empty() ? "key is null or empty"
                          : pdPrefab  ? "pdSceneObject is null"
                                      : "pdPrefab is null";
    Utils::SystemLogError(fmt::format("AddToBulkData: {}!", problem), pdPrefab);
    return nullptr;
  }
  // Taken before the bulk is touched, so a throw in here leaves the bulks as they were.
  const ObjectData object = Snapshot(*pdPrefab, *identity);

  // The file may hold what an earlier run sent.
  Shared<BulkData> bulk = TryLoadBulkData(key);
  // Also reached when a living scene has taken this key in but is not yet saved. The bulk then
  // starts empty, and the objects in the old file do not come back with it.
  if (!bulk) bulk = bulks[key] = MakeShared<BulkData>();
  bulk->isDirty = true;

  const auto isSameObject = [&](const ObjectData& entry) { return entry.sceneGuid == object.sceneGuid; };
  // Appends an object that is new to the bulk, and the line below replaces one that is known. Sent
  // twice, an object has one entry, with its latest state at its first position.
  if (std::ranges::none_of(bulk->items, isSameObject)) bulk->items.push_back(object);
  std::ranges::replace_if(bulk->items, isSameObject, object);
  return bulk;
}

Shared<BulkData> TryLoadBulkData(const std::string& key) {
  if (key.empty()) {
    Log::Error("TryLoadBulkData: key is null or empty!");
    return nullptr;
  }
  // Memory comes before the file, as it may hold changes that are not written yet.
  if (const Shared<BulkData>* known = bulks.Find(key)) return *known;
  // The receiving scene already has the objects that the file still lists, so reading it now would
  // make them twice.
  if (receivers.GetOr(key)) return nullptr;
  const std::string text = FileManager::instance->TryLoadTextFile(GetFileKey(key)).value_or("");
  // An empty file counts as no bulk. DeleteKey relies on this when it empties a file without
  // deleting it.
  if (text.empty()) return nullptr;
  if (auto stored = Utils::TryLoadSerializableClassFromString<BulkData>(text)) {
    return bulks[key] = MakeShared<BulkData>(std::move(*stored));
  }
  SaveFiles::KeepDamaged(GetFileKey(key), text);
  return nullptr;
}

std::optional<std::vector<Ref<PDPrefab>>> TrySpawnObjectsFromBulkData(const std::string& key, bool shouldDeleteData) {
  const Shared<BulkData> bulk = TryLoadBulkData(key);
  if (!bulk) return std::nullopt;

  std::vector<Ref<PDPrefab>> roots;
  // Walks a copy of the list, so the loop holds even if code run by the spawned objects changes
  // the bulk.
  for (const ObjectData& object : std::vector(bulk->items)) {
    if (const Ref<PDPrefab> root = SpawnObjectFromData(object)) roots.push_back(root);
  }
  if (shouldDeleteData) {
    // Takes the bulk out of memory alone. The entry in receivers then hides the file from
    // TryLoadBulkData until the scene is saved.
    bulks.Remove(key);
    receivers[key] = Scenes::GetActive();
  }
  return roots;
}

Ref<PDPrefab> SpawnObjectFromData(const ObjectData& objectData) {
  std::vector<Ref<PDPrefab>> copies;
  SceneObjectMap spawnedParts;
  // Every copy is made and has its guids before the first record is restored, because a record may
  // name an object that belongs to a later item.
  for (const ItemData& item : objectData.items) {
    if (const Ref<PDPrefab> copy = SpawnItem(item, spawnedParts)) copies.push_back(copy);
  }
  for (const ItemData& item : objectData.items) {
    for (const SceneObjectData& data : item.sceneObjectsData) {
      if (const Ref<PDSceneObject> part = spawnedParts.Find(data.sceneGuid)) RestorePart(*part, data);
    }
  }

  if (copies.empty()) {
    Log::Error("Didn't find PDPrefab without a parent!");
    return nullptr;
  }
  // Restoring may have placed copies inside one another, so this is looked up after the records
  // are in. If each copy has a parent, the first one made is returned.
  const auto root =
      std::ranges::find_if(copies, [](const Ref<PDPrefab>& copy) { return !copy->GetObject().GetParent(); });
  return root == copies.end() ? copies.front() : *root;
}

void DeleteKey(const std::string& key, bool makeDeleteFileCommand) {
  EnsureFolder();
  bulks.Remove(key);
  // Emptied before it is deleted, so that a file that outlasts the deletion still reads as no
  // bulk.
  FileManager::instance->SaveTextFile(GetFileKey(key), "");
  if (makeDeleteFileCommand) FileManager::instance->DeleteTextFile(GetFileKey(key), true);
}

void DeleteAllData() {
  bulks.clear();
  receivers.clear();
  try {
    if (GetFolder().Exists()) GetFolder().DeleteAll();
  } catch (const StorageError& error) {
    Log::Error("SeparatedPDManager: DeleteAllData: [{}]", error.what());
  }
}

void OnSavePersistentData() {
  for (const auto& [key, bulk] : bulks) {
    if (!bulk->isDirty) continue;
    // The file holds the flag too. A write that fails is tried again with the next save.
    bulk->isDirty = false;
    bulk->isDirty = !SaveFiles::Write(GetFileKey(key), ToJson(*bulk));
  }
}

void OnSceneSaved() {
  // DeleteKey changes the bulks and the files but not this map, so the loop may call it.
  for (const auto& [key, receiver] : receivers) {
    // A key that is in use again has new objects in its file.
    if (receiver && !bulks.Contains(key)) DeleteKey(key, true);
  }
  // Entries whose scene is gone are dropped too, while their files stay and can be loaded again.
  receivers.clear();
}

std::string GetFileKey(std::string_view key) { return fmt::format("{}Tavro_SeparatedPD_{}", FOLDER, key); }

void EnsureFolder() {
  Utils::CallLoggingFailure("SeparatedPDManager: EnsureFolder Failed", [] { GetFolder().Create(); });
}

}  // namespace game::SeparatedPDManager
