#include "engine/scene/content.h"
#include "game/core/persistence/pd_prefab.h"
#include "game/core/persistence/pd_scene_object.h"
#include "support/level_test.h"

namespace game {
namespace {

class SavedPlacesTest : public LevelTest {
 protected:
  /// The paths of what the scene's file placed, by scene guid.
  static std::map<std::string, std::string> ListPlacedThings() {
    std::map<std::string, std::string> things;
    for (const Ref<PDPrefab>& prefab : Scenes::FindAll<PDPrefab>(Include::Inactive)) {
      if (!prefab->isRuntimeSpawn) things[PDSceneObject::GuidOf(prefab->GetObject())] = prefab->GetObject().GetPath();
    }
    return things;
  }
};

// A load takes a placed thing that saved no records for one that was carried off.
TEST_F(SavedPlacesTest, NothingIsMissingOnTheSecondVisit) {
  int places = 0;
  for (const std::string& scene : Content::ListNames("scenes", "", ".json")) {
    if (!scene.starts_with("Level_")) continue;
    ++places;
    GoTo(scene);
    const auto before = ListPlacedThings();
    GoTo(scene);
    const auto after = ListPlacedThings();
    for (const auto& [guid, path] : before) EXPECT_TRUE(after.contains(guid)) << scene << ": " << path;
  }
  EXPECT_GT(places, 0);
}

}  // namespace
}  // namespace game
