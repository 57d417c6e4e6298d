/*
 * Builds small levels from inline JSON, or opens a shipped one, and checks who is present and what
 * they are doing after the player leaves and returns. Most tests follow one path: Enter creates
 * the level, ReturnAfter or Revisit leaves and reopens it, and the assertions look characters up
 * again by id or by name. The timing tests depend on ReturnAfter counting minutes while
 * `_interval` counts seconds. StayingTest adds a stage fixture for a character who performs where
 * she stands, and the last two tests cover a traveller who arrives holding a newspaper.
 */
#include "engine/skeleton/skeleton_renderer.h"
#include "game/animations/level_ca_handler_base.h"
#include "game/level/areas/rest/level_sit_area.h"
#include "game/level/characters/level_character.h"
#include "game/level/characters/level_character_utils.h"
#include "support/level_test.h"
#include "support/test_acts.h"

namespace game {
namespace {

using ::testing::ElementsAre;

using PeopleTest = LevelTest;

// The interval of 600 is ten minutes, so returns at 4 and at 8 minutes must find the same
// character. If each visit restarted the count, the choice would outlive its interval for a player
// who keeps coming back.
TEST_F(PeopleTest, OneOfThreeStaysForTheIntervalAfterItWasChosen) {
  Enter(R"({"name": "Nell", "from": "Level/LevelCharacter", "position": [-4, -3.5],
             "components": {"LevelCharacter": {"_sceneCharacterId": 100006}}},
    {"name": "Zuri", "from": "Level/LevelCharacter", "position": [0, -3.5],
     "components": {"LevelCharacter": {"_sceneCharacterId": 100008}}},
    {"name": "Ravi", "from": "Level/LevelCharacter", "position": [4, -3.5],
     "components": {"LevelCharacter": {"_sceneCharacterId": 100009}}},
    {"name": "Filter", "components": {"PDSceneObject": {}, "LevelCharactersFilter": {
      "_interval": 600, "_minCount": 1, "_maxCount": 1, "_characters": ["/Nell", "/Zuri", "/Ravi"]}}})");
  const std::vector<int> first = Present();
  ASSERT_EQ(first.size(), 1u);
  ReturnAfter(4);
  EXPECT_EQ(Present(), first);
  // Counted from the choice, not from the last visit.
  ReturnAfter(4);
  EXPECT_EQ(Present(), first);
  // Each return of 11 minutes passes the ten-minute interval, so a new choice is due each time.
  // That choice may fall on the same character again, which is why the test asks only for two
  // different ids over six returns.
  std::set<int> seen;
  for (int visit = 0; visit < 6; ++visit) {
    ReturnAfter(11);
    ASSERT_EQ(Present().size(), 1u);
    seen.insert(Present().front());
  }
  EXPECT_GT(seen.size(), 1u);
}

// An interval of 3600 is one hour. Ten minutes change nothing. At 130 minutes the keeper has moved
// from the first id to the second, a single step although two whole hours have gone by, and 61
// minutes later it is back at the first.
TEST_F(PeopleTest, TheShopkeeperIsSomeoneElseOnAReturnAfterTheInterval) {
  Enter(R"({"name": "Keeper", "from": "Level/LevelCharacter", "position": [0, -3.5],
             "components": {"LevelCharacter": {"_sceneCharacterId": 100006, "_useManualInit": true}}},
    {"name": "Toggler", "components": {"PDSceneObject": {}, "LevelCharacterIDTogglerHandler": {
      "_character": "/Keeper", "_ids": [100008, 100009], "_interval": 3600}}})");
  EXPECT_THAT(Present(), ElementsAre(kZuri));
  ReturnAfter(10);
  EXPECT_THAT(Present(), ElementsAre(kZuri));
  ReturnAfter(120);
  EXPECT_THAT(Present(), ElementsAre(kRavi));
  ReturnAfter(61);
  EXPECT_THAT(Present(), ElementsAre(kZuri));
  // The id written on the keeper itself, 100006, is not in the toggler's list, so that character
  // must not turn up anywhere.
  EXPECT_FALSE(LevelUtils::FindCharacter(kNell));
}

TEST_F(PeopleTest, AShopkeeperLeftOnASeatSitsThereAtItsOwnSizeAfterARelaunch) {
  // The save seats the keeper before the toggler dresses it.
  Enter(R"({"name": "Keeper", "from": "Level/LevelCharacter", "position": [0, -3.5],
             "components": {"LevelCharacter": {"_sceneCharacterId": 100006, "_useManualInit": true}}},
    {"name": "Toggler", "components": {"PDSceneObject": {}, "LevelCharacterIDTogglerHandler": {
      "_character": "/Keeper", "_ids": [100008], "_interval": 3600}}},
    {"name": "Chair", "from": "Furniture/Fixed", "position": [4, -3], "children": [
      {"name": "Seat", "position": [0, 1], "shape": {"box": [1, 0.4]},
       "components": {"LevelSitArea": {}, "PDSceneObject": {}}}]})");
  // Looks the keeper up at each call, because Revisit builds the level anew and a reference taken
  // earlier would belong to the previous visit.
  const auto keeper = [] { return Find<LevelCharacter>("Keeper"); };
  Drop("Keeper", {4, -2.9f});
  Advance(2s);
  ASSERT_EQ(keeper()->GetInteractionHandler().GetCurrentRestArea(), Find<LevelSitArea>("Seat"));
  // Copied as a plain value before Revisit, so it can still be compared once the old object is
  // gone. The position is relative to the parent, so it describes how the keeper sits on the seat
  // and not where the chair stands.
  const Vector2 seated = keeper()->GetObject().GetLocalPosition();

  Revisit();
  EXPECT_EQ(keeper()->GetInteractionHandler().GetCurrentRestArea(), Find<LevelSitArea>("Seat"));
  EXPECT_THAT(keeper()->GetObject().GetLocalPosition(), IsNear(seated));
}

// Runs on the level's own data instead of inline JSON. The seller is unchanged after 30 minutes,
// has changed at 91, and changes back after another 61, so two sellers alternate.
TEST_F(PeopleTest, TheIceCreamShopsSellersTakeTurnsAtTheCounter) {
  constexpr int kGianna = 100042;
  constexpr int kLino = 100043;
  const auto seller = [] { return Find<LevelCharacter>("Seller")->GetID(); };
  GoTo("Level_Icecreamshop_L16");
  EXPECT_EQ(seller(), kGianna);
  ReturnAfter(30);
  EXPECT_EQ(seller(), kGianna);
  ReturnAfter(61);
  EXPECT_EQ(seller(), kLino);
  // The seller who is off duty must be absent from the level, not merely away from the counter.
  EXPECT_FALSE(LevelUtils::FindCharacter(kGianna));
  ReturnAfter(61);
  EXPECT_EQ(seller(), kGianna);
}

class StayingTest : public LevelTest {
 protected:
  /// Nell stands on a stage, which may be closed.
  void EnterWithStage(bool isOpen) {
    // The text goes through fmt::format, so literal braces are doubled. The one single pair, after
    // `_enabled`, receives isOpen as true or false. The filter has one candidate and both counts
    // at 1, so Nell is chosen on each entry.
    Enter(fmt::format(
        R"({{"name": "Stage", "from": "Level/Areas/Surface", "position": [0, -1], "shape": {{"box": [3, 0.3]}},
        "components": {{"LevelDropArea": {{"_enabled": {}}}, "TestActs": {{"_acts": [
          {{"name": "Look_At_Hand", "isNameFullAnimationName": true}},
          {{"name": "Look_At_Body", "isNameFullAnimationName": true}},
          {{"name": "Look_At_Head", "isNameFullAnimationName": true}}]}}}},
        "children": [{{"name": "Nell", "from": "Level/LevelCharacter", "components": {{
          "LevelCharacter": {{"_sceneCharacterId": 100006}}, "LevelCharacterPostFilterCADropAreaSyncHandler": {{}}}}}}]}},
      {{"name": "Filter", "components": {{"PDSceneObject": {{}}, "LevelCharactersFilter": {{
        "_interval": 600, "_minCount": 1, "_maxCount": 1, "_characters": ["/Stage/Nell"]}}}}}})",
        isOpen));
  }
  // Dereferences the lookup directly, so call it only after EnterWithStage has put Nell in the
  // level.
  static LevelCharacter& Nell() { return *LevelUtils::FindCharacter(kNell); }
};

TEST_F(StayingTest, OneWhoStaysOnAStageActsThereOrDropsWhenItIsClosed) {
  EnterWithStage(true);
  EXPECT_EQ(Nell().CurrentCAPlayType, CAPlayType::PlayingNormalAnimation);
  // Any of the three acts will do, since the test does not fix which one is picked.
  EXPECT_THAT(Nell().GetMySkeletonAnimation().GetCurrent(0)->GetName(),
              testing::AnyOf("Look_At_Hand", "Look_At_Body", "Look_At_Head"));

  // Enters a second time with the drop area disabled, which replaces the first level. Settle gives
  // Nell time to fall before her parent and height are read.
  EnterWithStage(false);
  Settle();
  EXPECT_EQ(Nell().CurrentCAPlayType, CAPlayType::None);
  EXPECT_NE(Nell().GetObject().GetParent(), Find("Stage"));
  EXPECT_LE(Nell().GetObject().GetPosition().y, kFloorTop + 0.01f);
}

TEST_F(PeopleTest, ATravellerWhoComesWithThePaperReadsItOnTheBench) {
  // The pool must exist before Enter, because the randomizer refers to it by name. With one id and
  // one seat there is nothing left to chance: character 100011 has to be on the left seat.
  AddFile("text/Pool.json", R"({"ids": [100011]})");
  Enter(R"({"from": "Furniture/Bench", "position": [0, -3]},
    {"name": "Visitors", "components": {"PDSceneObject": {}, "LevelCharactersRandomizer": {
      "_interval": 60, "_charactersFile": "Pool", "_points": ["/Bench/LeftSeat"],
      "_prefabOverrides": {"100011": "Travel/NewspaperReader"}}}})");
  LevelCharacter& reader = *LevelUtils::FindCharacter(100011);
  const Ref<LevelItem> paper = reader.GetInteractionHandler().TryGetHandItem(CharacterHandType::RightHand);
  // Stops the test here if the hand is empty, as the next line dereferences the paper.
  ASSERT_TRUE(paper);
  EXPECT_TRUE(paper->GetComponent<LevelCAHandlerBase>());
  EXPECT_NE(reader.CurrentCAPlayType, CAPlayType::None);
  EXPECT_TRUE(reader.GetInteractionHandler().IsSitting());
}

// Index 9 matches no animation, so an error is expected. The failure must stay confined to the
// act: the paper still reaches the right hand, while the play type remains None.
TEST_F(PeopleTest, ATravellerTakesThePaperEvenWhenItsSetAnimationIsNotThere) {
  Enter(R"({"name": "Pack", "from": "Travel/NewspaperReader", "position": [0, -3.5],
             "components": {"LevelInitCharacterStateOnPack": {"_isSpecificAnimation": true, "_animationIndex": 9}},
             "children": [{"name": "Reader", "components": {"LevelCharacter": {"_sceneCharacterId": 100011}}}]})");
  ExpectError("OutOfRange index[9]");
  // Guards the call to front() on the next line, which is undefined on an empty list.
  ASSERT_EQ(Count(*LevelCharacter::List), 1);
  LevelCharacter& reader = *(*LevelCharacter::List).front();
  const Ref<LevelItem> paper = reader.GetInteractionHandler().TryGetHandItem(CharacterHandType::RightHand);
  EXPECT_TRUE(paper && paper->GetComponent<LevelCAHandlerBase>());
  EXPECT_EQ(reader.CurrentCAPlayType, CAPlayType::None);
}

}  // namespace
}  // namespace game
