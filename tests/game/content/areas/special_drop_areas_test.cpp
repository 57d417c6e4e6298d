#include "game/content/areas/level_special_drop_areas.h"
#include "game/level/items/level_item.h"
#include "support/level_test.h"

namespace game {
namespace {

class SpecialDropAreasTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    Enter(R"({"name": "PaddleHanger", "position": [-4, -1], "shape": {"box": [2, 0.3]},
              "components": {"PDSceneObject": {}, "LevelLakeHangerArea": {"_campsiteHangedItemType": "Paddle"}}},
        {"name": "Paddle", "from": "Toys/StarBlock", "position": [-5, -4],
         "components": {"LevelLakeHangedItemHandler": {"_campsiteHangedItemType": "Paddle"}}},
        {"name": "OtherPaddle", "from": "Toys/StarBlock", "position": [-3, -4],
         "components": {"LevelLakeHangedItemHandler": {"_campsiteHangedItemType": "Paddle"}}},
        {"name": "Kayak", "from": "Toys/StarBlock", "position": [-1, -4],
         "components": {"LevelLakeHangedItemHandler": {"_campsiteHangedItemType": "Kayak"}}},
        {"name": "Block", "from": "Toys/StarBlock", "position": [1, -4]})");
  }
  static bool Takes(std::string_view area, std::string_view item) {
    return Find<LevelDropArea>(area)->CanConsumeItem(*Item(item));
  }
};

TEST_F(SpecialDropAreasTest, ALakeHangerTakesOneThingOfItsOwnTypeOnly) {
  EXPECT_TRUE(Takes("PaddleHanger", "Paddle"));
  EXPECT_FALSE(Takes("PaddleHanger", "Kayak"));
  EXPECT_FALSE(Takes("PaddleHanger", "Block"));
  Item("Paddle")->SnapToDropArea(*Find<LevelDropArea>("PaddleHanger"));
  EXPECT_FALSE(Takes("PaddleHanger", "OtherPaddle"));
}

}  // namespace
}  // namespace game
