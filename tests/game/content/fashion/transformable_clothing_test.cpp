/*
 * Checks that tapping a shoe box replaces it with the clothing it names, and that a box with an
 * unknown name stays and logs an error.
 */
#include "game/behaviours/wearables/level_clothing_item.h"
#include "support/level_test.h"

namespace game {
namespace {

class TransformableClothingTest : public LevelTest {};

TEST_F(TransformableClothingTest, ABoxOnAShelfOpensIntoItsShoesThereAndAnUnknownNameIntoNothing) {
  Enter(
      R"({"name": "Table", "from": "Fashion/Counter", "position": [0, -3], "children": [{"name": "Surface", "children": [
      {"name": "Box", "from": "Fashion/ShoeBox"},
      {"name": "Odd", "from": "Fashion/ShoeBox", "position": [1, 0],
       "components": {"LevelTransformableClothingItemHandler": {"_clothingItemName": "Nothing/1"}}}]}]})");
  const Ref<LevelItem> box = Item("Box");
  Tap("Box");
  Step();
  EXPECT_FALSE(box);
  // The shoes are found through the shelf and must lie at (0, 0), where the box lay, having been
  // given no position.
  const Ref<LevelClothingItem> shoes = Find("Table/Surface")->GetComponentInChildren<LevelClothingItem>();
  ASSERT_TRUE(shoes);
  EXPECT_EQ(shoes->GetSkinName(), "Legs_Shoes/5_Color");
  EXPECT_EQ(shoes->GetObject().GetLocalPosition(), Vector2(0, 0));

  Tap("Odd");
  Step();
  EXPECT_EQ(ExpectError("Nothing/1"), 1);
  EXPECT_TRUE(Item("Odd"));
}

}  // namespace
}  // namespace game
