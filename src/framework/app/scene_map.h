#pragma once

#include "framework/mivo.h"

namespace mivo {

/// The kinds of scene that the framework knows, whatever an app calls its own.
ENGINE_ENUM(SceneName, None = -1, Home, Selection, GamePlay, Snapshot, Library = 5, ForParents, CompanySplash = 8,
            Feed = 11, FTUE = 13, MyGames);

/// Tells which of the app's scenes are of which kind.
class SceneMap {
 public:
  struct Item {
    SceneName sceneName = SceneName::None;
    std::vector<std::string> gameSceneNames;

    ENGINE_RECORD(Item, sceneName, gameSceneNames);
  };

  ENGINE_RECORD(SceneMap, _items);

  std::optional<SceneName> GetSceneName(std::string_view gameSceneName) const;
  std::optional<std::string> GetFirstGameSceneName(SceneName sceneName) const;

 private:
  std::vector<Item> _items;
};

namespace SceneNameExtensionMethods {

/// The framework's own screens: the library, the parents' area, the feed and my games.
constexpr bool IsCoreScene(SceneName sceneName) {
  return sceneName == SceneName::Library || sceneName == SceneName::ForParents || sceneName == SceneName::Feed ||
         sceneName == SceneName::MyGames;
}

}  // namespace SceneNameExtensionMethods

namespace Utils {

/// Loads the app's first scene of that kind, or the fallback when it has none.
void LoadFirstGameScene(SceneName sceneName, std::string_view fallbackGameSceneName);
SceneName GetAnalytcisSceneName(std::string_view sceneName);

}  // namespace Utils

}  // namespace mivo
