#pragma once

#include "game/core/persistence/pd_utils.h"

namespace game {

/// What a scene's file holds, and its format. Default data has the same.
struct SceneSave {
  /// Throws `DataError` for a text that cannot be used at all. A bad entry is logged and left out.
  static SceneSave Parse(std::string_view text);
  std::string ToText() const;

  /// By template guid, the text of a `PDPrefab::SceneData` for each copy that was made during play.
  OrderedMap<std::string, std::vector<std::string>> prefabs;
  /// By scene guid.
  OrderedMap<std::string, PersistentData> sceneObjects;
  /// The `PDNewSceneItem`s that this save has taken in.
  std::optional<OrderedSet<std::string>> newAndSyncedSceneGuids;
  std::optional<int> buildNumber;

  /// Parsing left something out, which the next save would lose for good.
  bool isIncomplete = false;
};

}  // namespace game
