/*
 * Remembers which asset names each group needs and deletes the files that drop out of use.
 * SetRequiredAssets swaps in a group's new list, passes the old one to DeleteUnusedAssetsFrom,
 * then saves all groups to a text file named for the environment. The data is loaded on first use
 * or by LoadData, and deleting needs both FileManager and RemoteAssetsManager to have their
 * instances.
 */
#include "framework/storage/remote_assets_gc_manager.h"

#include "framework/storage/record_files.h"
#include "framework/storage/remote_assets_manager.h"
#include "framework/utils/logging.h"

namespace mivo::RemoteAssetsGCManager {

namespace {

/// What each group needs, as it is stored.
struct RemoteAssetsGCData {
  struct Item {
    std::string key;
    AssetNames assetsNames;

    ENGINE_RECORD(Item, key, assetsNames);
  };

  // Adds an empty group for an unknown key. The reference lasts until another group is added,
  // which may move the items.
  AssetNames& NamesOf(const std::string& key) {
    const auto found = std::ranges::find(_items, key, &Item::key);
    return (found != _items.end() ? *found : _items.emplace_back(Item{key, {}})).assetsNames;
  }
  bool IsRequired(const std::string& assetName) const {
    return std::ranges::any_of(_items, [&](const Item& item) { return item.assetsNames.Contains(assetName); });
  }

  std::vector<Item> _items;

  ENGINE_RECORD(RemoteAssetsGCData, _items);
};

PerRun<std::optional<RemoteAssetsGCData>> data;

std::string GetFileName() { return GetKey("MivoCore_RemoteAssetsGC_Data"); }

RemoteAssetsGCData& GetData() {
  if (!data.has_value()) LoadData();
  return data.value();
}

}  // namespace

std::string GetKey(std::string_view key) { return Utils::GetKeyForEnvironment(key); }

void LoadData() {
  *data = Utils::TryLoadSerializableClassFromTextFile<RemoteAssetsGCData>(GetFileName()).value_or(RemoteAssetsGCData());
}

void SetRequiredAssets(AssetType assetType, const std::string& key, const AssetNames& assetsNames,
                       bool areSharedAssets) {
  if (key.empty()) return Utils::SystemLogError("key is null or empty!");
  // The new list must be in place before the deletion, because IsRequired reads it. If a group
  // goes from {x, y} to {y}, y is still listed and stays, and x goes unless another group lists
  // it. A key has one list whatever the asset type, so textures and sounds need separate keys.
  const AssetNames previous = std::exchange(GetData().NamesOf(key), assetsNames);
  DeleteUnusedAssetsFrom(assetType, previous, areSharedAssets);
  FileManager::instance->SaveTextFile(GetFileName(), ToJson(GetData()));
}

int DeleteUnusedAssetsFrom(AssetType assetType, const AssetNames& assetsNames, bool areSharedAssets) {
  int deletedCount = 0;
  for (const std::string& assetName : assetsNames) {
    // The count below covers names that no group lists, whether or not a file was there.
    if (GetData().IsRequired(assetName)) continue;
    DeleteAsset(assetType, assetName, areSharedAssets);
    // Otherwise WaitForAsset would still report the deleted asset as available.
    RemoteAssetsManager::Instance->RemoveAssetNameFromSuccededCollection(assetName);
    ++deletedCount;
  }
  return deletedCount;
}

void DeleteAsset(AssetType assetType, const std::string& assetName, bool isSharedAsset) {
  FileManager& files = *FileManager::instance;
  switch (assetType) {
    case AssetType::Texture:
      isSharedAsset ? files.DeleteSharedTexture(assetName) : files.DeleteTexture(assetName);
      break;
    case AssetType::AudioClip:
      if (isSharedAsset) return Utils::SystemLogError("AuioClips has no support for shared files!");
      files.DeleteAudioClip(assetName);
      break;
    default: Utils::LogNoCaseFound("assetType", assetType);
  }
}

}  // namespace mivo::RemoteAssetsGCManager
