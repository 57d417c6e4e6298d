#pragma once

#include "framework/mivo.h"

/// Deletes downloads that nothing needs any more. Each group, such as a feature, declares the asset names that it needs
/// now. A file goes when its group drops it and no other group lists it.
namespace mivo::RemoteAssetsGCManager {

ENGINE_ENUM(AssetType, None, Texture, AudioClip);

using AssetNames = OrderedSet<std::string>;

/// Reads what the groups declared in earlier runs.
void LoadData();

void SetRequiredAssets(AssetType assetType, const std::string& key, const AssetNames& assetsNames,
                       bool areSharedAssets);
inline void SetRequiredTextures(const std::string& key, const AssetNames& assetsNames, bool areSharedAssets) {
  SetRequiredAssets(AssetType::Texture, key, assetsNames, areSharedAssets);
}
inline void SetRequiredAduioClips(const std::string& key, const AssetNames& assetsNames) {
  SetRequiredAssets(AssetType::AudioClip, key, assetsNames, /*areSharedAssets=*/false);
}

/// Deletes those that no group lists, and gives their number.
int DeleteUnusedAssetsFrom(AssetType assetType, const AssetNames& assetsNames, bool areSharedAssets);
void DeleteAsset(AssetType assetType, const std::string& assetName, bool isSharedAsset);

/// The key as this cloud environment stores it.
std::string GetKey(std::string_view key);

}  // namespace mivo::RemoteAssetsGCManager
