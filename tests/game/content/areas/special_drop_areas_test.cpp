/*
 * Asks drop areas whether they would take a given item, then fills some of them and asks again.
 * The answer depends on the kind of the item and, for areas with a single place, on whether
 * something is there already. CanConsumeItem only answers and moves nothing, so SnapToDropArea
 * does the filling. The skateboard also has to refuse riders while someone holds it.
 */
#include "../../level/characters/character_test.h"
#include "game/content/areas/level_special_drop_areas.h"
#include "game/level/items/level_item.h"
#include "support/level_test.h"

namespace game {
namespace {

class SpecialDropAreasTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    // All four things are the same block. They differ just in the handler and its type, so a
    // different answer can't come from their shape or size.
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
  // Two ways to be refused: the kayak has a handler of another type, and the block has no handler.
  EXPECT_FALSE(Takes("PaddleHanger", "Kayak"));
  EXPECT_FALSE(Takes("PaddleHanger", "Block"));
  Item("Paddle")->SnapToDropArea(*Find<LevelDropArea>("PaddleHanger"));
  // This paddle has the right type, so it is refused because the place is taken.
  EXPECT_FALSE(Takes("PaddleHanger", "OtherPaddle"));
}

using HoldersTest = LevelTest;

// Each holder takes one thing of its own kind, and nothing else.
TEST_F(HoldersTest, EachTakesOnlyItsOwnKindAndASlotOneAtATime) {
  Enter(R"({"name": "ConeHolder", "position": [-6, 1], "shape": {"box": [1, 0.3]},
            "components": {"PDSceneObject": {}, "LevelConeConsumerArea": {}}},
      {"name": "KeyHook", "position": [-3, 1], "shape": {"box": [1, 0.3]},
       "components": {"PDSceneObject": {}, "LevelKeyBoxKeyArea": {}}},
      {"name": "Bucket", "position": [0, 1], "shape": {"box": [1, 0.3]},
       "components": {"PDSceneObject": {}, "LevelBucketDropArea": {}}},
      {"name": "Tray", "position": [3, 1], "shape": {"box": [1, 0.3]},
       "components": {"PDSceneObject": {}, "LevelGachaponMachineCapsuleDropArea": {}}},
      {"name": "Cone", "from": "IceCream/Cone", "position": [-7, -4]},
      {"name": "Key", "from": "Lakeside/ChestKey", "position": [-5, -4]},
      {"name": "Mop", "from": "Items/Care/Mop", "position": [-2, -4]},
      {"name": "Capsule", "from": "Cafe/Capsule", "position": [1, -4]},
      {"name": "Capsule2", "from": "Cafe/Capsule", "position": [2, -4]},
      {"name": "Cone2", "from": "IceCream/Cone", "position": [5, -4]},
      {"name": "Block", "from": "Toys/StarBlock", "position": [4, -4]})");
  const auto Takes = [](std::string_view area, std::string_view item) {
    return Find<LevelDropArea>(area)->CanConsumeItem(*Item(item));
  };
  const std::vector<std::pair<std::string_view, std::string_view>> holders = {
      {"ConeHolder", "Cone"}, {"KeyHook", "Key"}, {"Bucket", "Mop"}, {"Tray", "Capsule"}};
  // Tries every holder with every item: 16 pairs, of which the four on the diagonal must fit.
  // KeyHook takes Key, for example, but not Cone, Mop or Capsule. This has to run before anything
  // is snapped into place, since a full holder would refuse its own kind too.
  for (const auto& [holder, own] : holders) {
    SCOPED_TRACE(holder);
    for (const auto& [other, item] : holders) EXPECT_EQ(Takes(holder, item), item == own) << item;
    EXPECT_FALSE(Takes(holder, "Block"));
  }
  Item("Capsule")->SnapToDropArea(*Find<LevelDropArea>("Tray"));
  EXPECT_TRUE(Takes("Tray", "Capsule2"));  // a tray, not a slot: capsules lie side by side
  // Cone2 is of the right kind, so the refusal below shows that the cone holder has room for one.
  Item("Cone")->SnapToDropArea(*Find<LevelDropArea>("ConeHolder"));
  EXPECT_FALSE(Takes("ConeHolder", "Cone2"));
}

using SkateboardDeckTest = CharacterTest;

TEST_F(SkateboardDeckTest, OneCharacterStandsOnABoardThatLiesAboutAndNoneOnOneInHand) {
  EnterWithKim(R"(,
      {"name": "Board", "from": "Party/Skateboard", "position": [3, -4.5]},
      {"name": "Ann", "from": "Level/LevelCharacter", "position": [-6, -3.5],
       "components": {"LevelCharacter": {"_sceneCharacterId": 100001}}})");
  Settle();
  LevelDropArea& deck = *Find<LevelDropArea>("Board/Deck");
  EXPECT_TRUE(deck.CanConsumeItem(Kim()));
  // Only characters may stand on the deck. The block isn't in the text above; it belongs to the
  // scene that the fixture sets up.
  EXPECT_FALSE(deck.CanConsumeItem(*Item("Block")));
  // Kim was accepted a moment ago, so her refusal after this comes from Ann standing there.
  Item("Ann")->SnapToDropArea(deck);
  Settle();
  EXPECT_FALSE(deck.CanConsumeItem(Kim()));

  // Takes Ann off first. Otherwise the last check would pass because the deck is occupied, and
  // would say nothing about a board in the hand.
  Drop("Ann", {-6, -3.5});
  Hands().PutInHand(*Item("Board"), CharacterHandType::RightHand);
  Settle();
  EXPECT_FALSE(deck.CanConsumeItem(*Item("Ann")));
}

}  // namespace
}  // namespace game
