#include "framework/app/scene_map.h"

#include "framework/app/settings_manager.h"
#include "game/core/flow/scene_types.h"
#include "support/game_test.h"

namespace game {
namespace {

using CloudClientSceneMapTest = GameTest;

// The hunt's clock and the cloud's reports go by the kind of scene: a place that is missing would count as none.
TEST_F(CloudClientSceneMapTest, TheWorldTheStreetAndEveryPlaceAreGamePlay) {
  const SceneMap& map = SettingsManager::ExtraSettings().sceneMap;
  std::vector<std::string> scenes = {"World", "Street"};
  for (const LevelType level : EnumValues<LevelType>()) {
    if (level != LevelType::None) scenes.push_back(GetSceneName(level));
  }
  for (const std::string& scene : scenes) EXPECT_EQ(map.GetSceneName(scene), SceneName::GamePlay) << scene;
  EXPECT_EQ(map.GetSceneName("Home"), SceneName::Home);
}

}  // namespace
}  // namespace game
