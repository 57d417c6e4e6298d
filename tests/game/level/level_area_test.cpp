/*
 * Drops toys on tables, trays, blocked spots and open floor and checks where they end up. Levels
 * are written as JSON, with positions of children relative to their parent, so the expected
 * numbers follow from the boxes given there. Drop() waits until a toy has landed, while LetGo()
 * returns during the fall, which lets a test look at or interrupt it. The last test needs no level
 * and compares tag lists only.
 */
#include "engine/render/texture.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/areas/level_floor_area.h"
#include "game/level/level_utils.h"
#include "game/level/pictures/level_screen_capture_handler.h"
#include "game/level/tags/level_tags.h"
#include "support/level_test.h"

namespace {

using namespace game;
using testing::ElementsAre;

class LevelAreaTest : public LevelTest {
 protected:
  // The list ends in a comma before the added text, so at least one object has to be passed.
  void EnterWithToys(std::string_view more) {
    Enter(fmt::format(R"({{"name": "Block", "from": "Toys/StarBlock", "position": [-4, -4]}},
      {{"name": "Duck", "from": "Toys/PullDuck", "position": [-6, -4]}},
      {{"name": "Tray", "from": "Toys/TeaTray", "position": [-2, -4.5]}}, {})",
                      more));
  }

  // The top is centred at (3, -3) + (0, 2) = (3, -1). With a box of 4 by 1 it covers x from 1 to 5
  // and y from -1.5 to -0.5.
  static constexpr std::string_view kTable =
      R"({"name": "Table", "from": "Furniture/Fixed", "position": [3, -3], "children": [
    {"name": "Top", "from": "Level/Areas/Surface", "position": [0, 2], "shape": {"box": [4, 1]}}]})";

  static Vector2 At(std::string_view name) { return Find(name)->GetPosition(); }
};

TEST_F(LevelAreaTest, ThingsLandWithinTheEdgesAndTheLowestIsInFront) {
  EnterWithToys(kTable);
  LevelDropArea& top = *Find<LevelDropArea>("Top");
  const float halfBase = Item("Block")->GetBottomXLocalBounds().GetSize() / 2;
  // An x far outside is pulled in until the whole base fits. With a half base of 0.5, asking for 9
  // gives 4.5 and asking for -9 gives 1.5.
  EXPECT_NEAR(top.GetXPositionOnDropArea(9, *Item("Block"), -1), 5 - halfBase, 0.01);
  EXPECT_NEAR(top.GetXPositionOnDropArea(-9, *Item("Block")), 1 + halfBase, 0.01);

  Drop("Block", {2, -1.3f});
  Drop("Duck", {4, -0.7f});
  // The block lies at about -1.3 and the duck at -0.7, so the lower block gets the higher order.
  EXPECT_EQ(Item("Duck")->GetSortingOrder(), 2);
  EXPECT_EQ(Item("Block")->GetSortingOrder(), 3);

  Find<LevelEntity>("Table")->ReleaseItemsOnSelf();
  Settle();
  EXPECT_FALSE(top.HasItemsOnSelf());
  // Letting everything go must not switch the area off, or nothing could be put there again.
  EXPECT_TRUE(top.IsEnabled());
  EXPECT_LE(At("Duck").y, kFloorTop);
}

TEST_F(LevelAreaTest, ATableHearsOfWhatLandsOnATrayOnIt) {
  EnterWithToys(kTable);
  Drop("Tray", {3, -1});
  std::vector<std::string> heard;
  const auto listen = [&](std::string what) {
    // The text is copied into the handler because the call that made it is over by the time the
    // event fires. The list is shared by reference, so it has to outlive the listeners.
    return [&heard, what](LevelDropArea& area, LevelItem& item) {
      heard.push_back(what + item.GetName() + area.GetName());
    };
  };
  LevelDropArea& top = *Find<LevelDropArea>("Top");
  // Added after the tray has landed, so the tray's own drop is not among the events heard.
  top.OnAllHierarchyChildrenDropAreaItemEndDropAction.Add(TheRun(), listen("+"));
  top.OnAllHierarchyChildrenDropAreaItemPickUpAction.Add(TheRun(), listen("-"));

  Drop("Block", {3, 1});
  EXPECT_EQ(&LevelUtils::GetTopmostDropArea(top), Find<LevelDropArea>("Tray/Surface").Get());
  Drop("Block", {-4, -4});

  // The area passed on is the tray's surface, where the block landed, even though the listeners
  // sit on the table's top.
  EXPECT_THAT(heard, ElementsAre("+BlockSurface", "-BlockSurface"));
}

TEST_F(LevelAreaTest, ABlockedAreaPutsThingsOnItsOwnerOrPushesThemOut) {
  EnterWithToys(R"({"name": "Chest", "from": "Furniture/Fixed", "position": [3, -3], "children": [
    {"name": "Top", "from": "Level/Areas/Surface", "position": [0, 1.5],
     "components": {"LevelConsumerAreaLabelConditionHandler": {"_label": "fine"}}},
    {"name": "Foot", "shape": {"box": [2, 1]}, "components": {"LevelBlockedArea": {"_escapeArea": "../Escape"}}},
    {"name": "Escape", "shape": {"box": [3, 4]}, "components": {"CShape": {"_enabled": false}}}]},
    {"name": "Labelled", "from": "Toys/StarBlock", "position": [0, -4], "components": {"LevelLabelHandler": {"_label": "fine"}}})");
  // The foot blocks x from 2 to 4 and the escape box reaches from 1.5 to 4.5. Let go right of the
  // middle, the block leaves by the right side and ends beyond 4.5.
  Drop("Block", {3.5f, -3});
  EXPECT_GT(At("Block").x, 4.5f);
  // This toy has the label the top asks for, so it is put there instead of being pushed out.
  Drop("Labelled", {3, -3});
  EXPECT_EQ(Find("Labelled")->GetParent(), Find("Top"));
}

TEST_F(LevelAreaTest, WhatIsLetGoOutsideSlidesBackOverTheFloor) {
  EnterWithToys(R"({"name": "Floor", "position": [-6, -3.7], "shape": {"box": [16, 3]}},
    {"name": "Out", "position": [6, 0], "shape": {"box": [6, 11]}, "components": {"LevelOutArea": {}}})");
  Drop("Block", {5, 1});
  // The floor is centred at -6 and 16 wide, so it ends at x = 2. A toy 1 wide comes to rest at 2 -
  // 0.7 = 1.3.
  EXPECT_NEAR(At("Block").x, 2 - 0.7f * Item("Block")->GetWorldXBounds().GetSize(), 0.05);
  EXPECT_LE(At("Block").y, kFloorTop);

  // Five steps leave the duck on its way back, and the relaunch has to finish the journey from
  // there.
  LetGo("Duck", {5, 1});
  Step(5);
  Pause();
  Revisit();
  Settle();
  EXPECT_LE(At("Duck").y, kFloorTop) << "saved in mid-slide";
}

TEST_F(LevelAreaTest, AShelfDoesNotKeepWhatIsPushedAwayOnItsWayThere) {
  EnterWithToys(std::string(kTable) + R"(,
    {"name": "Guard", "position": [3, -0.6], "shape": {"box": [2, 0.6]}, "components": {"LevelBlockedArea": {"_escapeArea": "Escape"}},
     "children": [{"name": "Escape", "position": [0, 2.6], "shape": {"box": [5, 1]}, "components": {"CShape": {"_enabled": false}}}]})");
  LetGo("Block", {3, 2});
  // Asked before Settle(), so the shelf must have given the block up already while it falls, not
  // just after it has landed elsewhere.
  EXPECT_FALSE(Find<LevelDropArea>("Top")->HasItemsOnSelf());
  EXPECT_FALSE(Item("Block")->GetCurrentCandidateDropArea());
  Settle();
  EXPECT_NEAR(At("Block").y, kFloorTop, 0.02f);
}

TEST_F(LevelAreaTest, WithoutAFloorAThingStaysWhereItIsLetGo) {
  EnterWithToys(kTable);
  Find<LevelFloorArea>("Floor")->SetEnabled(false);
  // The table ends at x = 5, so nothing lies below this point once the floor is switched off.
  Drop("Block", {6.5f, 1});
  ExpectError("The level has no floor!");
  EXPECT_THAT(At("Block"), IsNear({6.5f, 1}, 0.02f));
}

TEST_F(LevelAreaTest, CompanionsTurnAThingAndShowThatTheAreaIsTaken) {
  EnterWithToys(R"({"name": "Stand", "from": "Furniture/Fixed", "position": [3, -3], "children": [
    {"name": "Lamp", "active": false},
    {"name": "Top", "from": "Level/Areas/Surface", "position": [0, 2], "components": {
      "LevelDropAreaForceFlippedStateHandler": {"_isFlipped": true}, "LevelDropAreaKeepOnTopWhileFalling": {},
      "LevelDropAreaSetActiveOnItemDropHandler": {"_gameObjects": ["../Lamp"]}}}]})");
  LetGo("Block", {3, 2});
  EXPECT_FALSE(Find("Block")->IsChildOf(*Find("Stand"))) << "it is drawn above the stand while it falls";
  Settle();
  // The first round looks at the state after landing, the second at the state after a relaunch.
  for (int visit = 0; visit < 2; ++visit) {
    EXPECT_EQ(Find("Block")->GetParent(), Find("Top"));
    EXPECT_TRUE(Item("Block")->IsFlipped());
    EXPECT_TRUE(Find("Stand/Lamp")->IsActiveSelf());
    Revisit();
  }
  // Carry() keeps hold of the block, so the lamp goes out on picking up and does not wait for a
  // landing.
  Carry("Block", {0, 0});
  EXPECT_FALSE(Find("Stand/Lamp")->IsActiveSelf());
}

TEST_F(LevelAreaTest, ATouchBehindSomethingInFrontDoesNotCount) {
  EnterWithToys(R"({"name": "Slot", "from": "Furniture/Fixed", "position": [3, -2.5], "children": [
    {"name": "Mouth", "from": "Level/Areas/Surface", "shape": {"box": [1, 1]}}]},
    {"name": "Screen", "from": "Furniture/Fixed", "position": [3, -4], "children": [
    {"from": "Level/Areas/Body", "shape": {"box": [3, 6]}}]})");
  Find("Block")->SetPosition({3, -2.8f});
  const auto canInteract = [] {
    return LevelUtils::CanItemInteractWithConsumer(*Item("Block"), *Find<LevelDropArea>("Mouth"));
  };
  EXPECT_FALSE(canInteract());
  // The screen's body covers the block's point before and after: y from -7 to -1, then from -4.5
  // to 1.5. What changes is depth, since at -1.5 the screen is above the slot at -2.5 and so
  // behind it.
  Find("Screen")->SetY(-1.5f);
  EXPECT_TRUE(canInteract());
}

TEST_F(LevelAreaTest, APhotoScreenKeepsItsViewInsideTheLevel) {
  Enter(R"({"from": "Furniture/PhotoScreen", "position": [17, 1]})");
  // The screen stands at x = 17, but its lens is held back at 15.6 to keep the captured view
  // within the level.
  EXPECT_THAT(At("Lens"), IsNear({15.6f, -2.2f}));
  EXPECT_EQ(Find<LevelScreenCaptureHandler>("PhotoScreen")->CreateTextureFromCapture()->GetSize(),
            Vector2Int(337, 232));
}

TEST(LevelTagTest, EqualIgnoresOrderAndContainNeedsOneInCommon) {
  constexpr LevelTagType Food = LevelTagType::Food, Toy = LevelTagType::Toy, Book = LevelTagType::Book;
  using enum LevelTagTestType;
  using LevelTagUtils::PerformTest;
  EXPECT_TRUE(PerformTest(Equal, {Food, Toy}, {Toy, Food}));
  // Both lists have two entries and each entry of the first is in the second, so a one-way search
  // would wrongly call them equal.
  EXPECT_FALSE(PerformTest(Equal, {Food, Food}, {Food, Toy}));
  EXPECT_FALSE(PerformTest(NotEqual, {}, {}));
  EXPECT_TRUE(PerformTest(Contain, {Food, Toy}, {Book, Toy}));
  // An empty list has nothing in common with any other, so NotContain holds.
  EXPECT_TRUE(PerformTest(NotContain, {Food}, {}));
}

}  // namespace
