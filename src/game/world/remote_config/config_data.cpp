/*
 * Finds building entries by id and tells whether their pictures are already stored.
 */
#include "game/world/remote_config/config_data.h"

#include "framework/storage/file_manager.h"
#include "framework/storage/remote_assets_manager.h"

namespace game {

bool ConfigData::ZoneBuildingItem::IsTextrueReady(const std::string& url) const {
  return !url.empty() && FileManager::instance->TextureExists(RemoteAssetsManager::Instance->GetTextureNameForUrl(url));
}

bool ConfigData::ZoneBuildingItem::IsReady(bool checkIcon) const {
  return IsTextrueReady(coverUrl) && (!checkIcon || IsTextrueReady(iconUrl));
}

bool ConfigData::TryGetBuildingData(int buildingId, ZoneBuildingItem& item) const {
  // The index holds positions and is built once, so zoneBuildingItems must not change after the
  // first query. Ids 7, 9, 7 give 7 -> 2 and 9 -> 1.
  if (!_hashedZoneBuildingItems) {
    _hashedZoneBuildingItems.emplace();
    for (size_t i = 0; i < zoneBuildingItems.size(); ++i) (*_hashedZoneBuildingItems)[zoneBuildingItems[i].id] = i;
  }
  const auto found = _hashedZoneBuildingItems->find(buildingId);
  // The caller's item stays untouched when the id is unknown.
  if (found == _hashedZoneBuildingItems->end()) return false;
  item = zoneBuildingItems[found->second];
  return true;
}

}  // namespace game
