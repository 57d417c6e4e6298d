#pragma once

#include "game/game.h"

namespace game {

/// How the world map presents its buildings, as the maker's service describes them.
struct ConfigData {
  struct ZoneBuildingItem {
    ENGINE_NESTED_ENUM(Type, None, Playable, UnderConstruction, UpdateAvailable, EarlyAccess);

    /// The building's `WorldBuildingType` number.
    int id = 0;
    /// The small picture of the update widget.
    std::string iconUrl;
    /// The large picture of the building's mark and of the update popup.
    std::string coverUrl;
    std::string videoUrl;
    Type type = Type::None;

    ENGINE_RECORD(ZoneBuildingItem, id, iconUrl, coverUrl, videoUrl, type);

    /// Asked of the download cache each time: the picture may have been cleaned up since.
    bool IsTextrueReady(const std::string& url) const;
    bool IsReady(bool checkIcon) const;
  };

  std::vector<ZoneBuildingItem> zoneBuildingItems;

  ENGINE_RECORD(ConfigData, zoneBuildingItems);

  /// A later item with the same id wins.
  bool TryGetBuildingData(int buildingId, ZoneBuildingItem& item) const;

 private:
  /// Built on the first query, by item index.
  mutable std::optional<std::unordered_map<int, size_t>> _hashedZoneBuildingItems;
};

}  // namespace game
