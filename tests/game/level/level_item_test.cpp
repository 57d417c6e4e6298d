/*
 * Exercises a level's draggable items through simulated touches: picking up, falling, bouncing,
 * landing, stacking, interactions and what a later visit restores. The tests share one room, built
 * by EnterPlayroom, and look objects up by name again after Revisit instead of keeping references
 * across it. Drop brings an item to rest before its result is read, while LetGo and Release leave
 * it falling, so a test can step through the fall, interrupt it or count its bounces. Sounds and
 * errors gather in lists that the tests empty before the part they measure.
 */
#include "engine/render/sprite_renderer.h"
#include "game/core/persistence/pd_scene_object.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/items/handlers/level_item_orientation_handler.h"
#include "game/level/level_utils.h"
#include "game/level/queries/level_consumers.h"
#include "support/level_test.h"

namespace {

using namespace game;
using testing::ElementsAre;

constexpr float kTableTop = -1.4f;

/// Keeps what is dragged from it, as a lift's cabin does.
class CabinArea : public LevelDropArea {
  // The area's own parent is returned, not the area, so an item dragged out of the Cabin hangs
  // from the Lift meanwhile.
  Ref<SceneObject> GetParentWhileDragging() const override { return GetObject().GetParent(); }
};

/// Fails at its creation, before the item's own creation has run.
class BrokenItem : public LevelItem {
 public:
  using LevelItem::OnSyncPosition;

 private:
  // LevelItem::OnCreate is not called from here, so whatever it would have set up stays as the
  // constructor left it.
  void OnCreate() override { throw std::runtime_error("broken"); }
};

/// A table at x = 3, and a row of toys on the floor to its left.
class LevelItemTest : public LevelTest {
 protected:
  // The text in more is pasted after the last object of the list, so it must begin with a comma
  // when it is not empty.
  void EnterPlayroom(std::string_view more = {}) {
    Enter(std::string(R"(
      {"name": "Table", "from": "Furniture/Fixed", "position": [3, -3], "children": [
        {"name": "Top", "from": "Level/Areas/Surface", "position": [0, 1.5], "shape": {"box": [3, 0.2]}}]},
      {"name": "Block", "from": "Toys/StarBlock", "position": [-1, -4]},
      {"name": "Duck", "from": "Toys/PullDuck", "position": [-2.5, -4]},
      {"name": "Book", "from": "Toys/MoonBook", "position": [-4, -4]},
      {"name": "Ball", "from": "Toys/BeachBall", "position": [0.5, -4]},
      {"name": "Tray", "from": "Toys/TeaTray", "position": [-4, -2.7]})") +
          std::string(more));
  }

  // This is the world position, which is why it compares directly with the table's and the floor's
  // heights even when the item is a child of something. The name must exist, as the result of Find
  // is dereferenced unchecked.
  static Vector2 At(std::string_view name) { return Find(name)->GetPosition(); }
  static Ref<LevelDropArea> Area(std::string_view path) { return Find<LevelDropArea>(path); }

  /// How often the item turns from falling to rising before it rests.
  int CountBounces(std::string_view name) {
    // Must be called while the item still falls, thus after LetGo or Release; after a Drop there
    // would be nothing left to count.
    int bounces = 0;
    bool wasFalling = false;
    float y = At(name).y;
    AdvanceUntil([&] {
      // The height now minus the height at the previous check; the exchange stores the new height
      // for the next one.
      const float step = At(name).y - std::exchange(y, At(name).y);
      // Frames without movement are skipped so that they do not wipe out wasFalling: steps of
      // -0.2, 0 and 0.1 count as one bounce. The exchange has to stand before the test for rising,
      // because && would otherwise skip it on falling steps and wasFalling would never become
      // true.
      if (step != 0 && std::exchange(wasFalling, step < 0) && step > 0) ++bounces;
      return !Item(name)->IsMoving();
    });
    return bounces;
  }
};

// Follows one toy through a whole move: enlarged and drawn at order 50 in the hand, back to its
// own scale at rest, and found on the same area after a reload.
TEST_F(LevelItemTest, AToyLiftsFallsOntoATableBouncesAndIsThereAfterARelaunch) {
  EnterPlayroom();
  TakeSounds();
  // Held exactly 2 above the table top, which is the fall distance expected right after the
  // release.
  Carry("Block", {3, kTableTop + 2});
  EXPECT_THAT(Find("Block")->GetLocalScale(), IsNear({1.1f, 1.1f}));
  EXPECT_EQ(Item("Block")->GetSortingOrder(), 50);
  EXPECT_THAT(TakeSounds(), ElementsAre("Pick_Small_Item"));

  Release();
  EXPECT_NEAR(Item("Block")->GetLastFallDistance(), 2, 0.02f);
  EXPECT_EQ(CountBounces("Block"), 1);
  // Kept by value, since the block is built anew by Revisit and must come back to this very place.
  const Vector2 rest = At("Block");
  EXPECT_THAT(rest, IsNear({3, kTableTop}, 0.02f));
  EXPECT_THAT(Find("Block")->GetLocalScale(), IsNear({1, 1}));
  EXPECT_EQ(Item("Block")->GetCurrentDropArea(), Area("Top"));

  Revisit();
  EXPECT_THAT(At("Block"), IsNear(rest));
  EXPECT_EQ(Item("Block")->GetCurrentDropArea(), Area("Top"));
}

TEST_F(LevelItemTest, AReleaseEndsWhereAChildWouldExpect) {
  EnterPlayroom();
  // The table's strip spans y from -1.6 to -1.4 and x from 1.5 to 4.5. A release inside it stays
  // where it is, one above it falls to -1.4, and one at -1.8 is lifted to about its lower edge. At
  // x = 4.4 the toy is also moved inwards to 4.11, so that it does not hang over the end. The
  // floor likewise keeps a toy at the depth of its release.
  const struct {
    const char* what;
    Vector2 release;
    Vector2 rest;
    bool isOnTable;
  } cases[] = {
      {"on the floor", {-1, -3}, {-1, -3}, false},
      {"in the air", {-1, 2}, {-1, kFloorTop}, false},
      {"on the table top", {3, -1.5f}, {3, -1.5f}, true},
      {"over the table's edge", {4.4f, 1}, {4.11f, kTableTop}, true},
      {"just under the table top", {3, -1.8f}, {3, -1.59f}, true},
      {"below the view", {6, -5.2f}, {6, -5.02f}, false},
  };
  // The same block is dropped again and again, so each case starts from where the one before it
  // ended.
  for (const auto& each : cases) {
    Drop("Block", each.release);
    EXPECT_THAT(At("Block"), IsNear(each.rest, 0.04f)) << each.what;
    EXPECT_EQ(Find("Block")->GetParent() == Find("Top"), each.isOnTable) << each.what;
  }
}

TEST_F(LevelItemTest, AToyLetGoOverAnotherLandsInFrontOfIt) {
  EnterPlayroom();
  Drop("Duck", At("Block") + Vector2(0, 0.4f));
  // Lower means nearer to the viewer here. The tolerance of 0.05 is smaller than the step of 0.1,
  // so landing level with the block would fail.
  EXPECT_NEAR(At("Duck").y, At("Block").y - 0.1f, 0.05f);

  Drop("Block", {3, 0});
  Drop("Duck", At("Block") + Vector2(0, 0.4f));
  EXPECT_EQ(Item("Duck")->GetCurrentDropArea(), Area("Top"));
  // On the table the drawing order is compared, as that is what shows the duck in front of the
  // block.
  EXPECT_GT(Item("Duck")->GetSortingOrder(), Item("Block")->GetSortingOrder());
}

TEST_F(LevelItemTest, AToyStepsAsideWhenThereIsNoRoomInFront) {
  // The arm keeps it off the table, and the foot reaches out of the view.
  EnterPlayroom(R"(, {"from": "Furniture/Fixed", "position": [3, -5.3], "children": [
    {"name": "Arm", "from": "Level/Areas/Body", "position": [0, 3.8], "shape": {"box": [1, 0.4]}},
    {"name": "Foot", "from": "Level/Areas/Body", "shape": {"box": [1, 3.3], "offset": [0, 1.65]}}]})");
  Drop("Block", {3, -1});
  // The Arm is 1 wide around x = 3, so its left side is at 2.5. The block has moved just far
  // enough to the left for its right side to touch that line.
  EXPECT_NEAR(Item("Block")->GetWorldXBounds().max, 2.5f, 0.02f);
}

TEST_F(LevelItemTest, ThingsOnATrayTravelWithItAndAreSavedOnIt) {
  EnterPlayroom();
  Drop("Block", {-3.6f, 0});
  ASSERT_EQ(Item("Block")->GetCurrentDropArea(), Area("Tray/Surface"));
  // The place relative to the tray is what must last, since both things move in the world when the
  // tray is carried.
  const Vector2 offset = At("Block") - At("Tray");

  Drop("Tray", {3, 1});
  EXPECT_EQ(Item("Tray")->GetCurrentDropArea(), Area("Top"));
  EXPECT_THAT(At("Block") - At("Tray"), IsNear(offset));

  Revisit();
  // The tray is checked against the table first; an equal offset alone would also hold if both had
  // come back in the wrong place.
  EXPECT_NEAR(At("Tray").y, kTableTop, 0.02f);
  EXPECT_THAT(At("Block") - At("Tray"), IsNear(offset));
}

TEST_F(LevelItemTest, AThingThatHopsOnATrayKeepsItsPlaceOnItAsTheTrayIsCarriedOff) {
  EnterPlayroom();
  Drop("Block", {-3.6f, 0});
  const Vector2 offset = At("Block") - At("Tray");
  Tap("Block");
  // The hop must still be under way when the tray is picked up, otherwise the rest would only
  // repeat the case of a resting load.
  ASSERT_TRUE(Item("Block")->IsMoving());
  Drop("Tray", {3, 1});
  EXPECT_THAT(At("Block") - At("Tray"), IsNear(offset));
}

// The scene describes the block as a child of the tray, so on the next visit its description hangs
// from an object that was destroyed. The block must still be created and take its saved place.
TEST_F(LevelItemTest, WhatTheSceneLaidOnATrayThatIsGoneIsStillThere) {
  Enter(R"({"name": "Tray", "from": "Toys/TeaTray", "position": [0, -3], "children": [
             {"name": "Surface", "children": [{"name": "Block", "from": "Toys/StarBlock"}]}]})");
  Drop("Block", {3, -3});
  LevelUtils::DestroyLevelItem(Item("Tray"), false);
  Step();
  Revisit();
  Settle();
  EXPECT_THAT(At("Block"), IsNear({3, -3}, 0.02f));
  // One item in the registry means that the block is back and the tray is not.
  EXPECT_EQ(LevelItem::LevelItemListIncludeInactive.size(), 1u);
}

// The scene nests Upper in Lower and the saved state nests them the other way round, so loading
// has to undo the first nesting before it can apply the second without a loop of parents.
TEST_F(LevelItemTest, TwoTraysThatSwappedPlacesLoadThatWay) {
  Enter(R"({"name": "Lower", "from": "Toys/TeaTray", "position": [0, -3], "children": [
             {"name": "Surface", "children": [{"name": "Upper", "from": "Toys/TeaTray"}]}]})");
  // Upper has to leave Lower first, or Lower would be attached to its own descendant.
  Item("Upper")->DetachFromParentIfExists();
  Find("Upper")->SetPosition({4, -4});
  Item("Lower")->SnapToDropArea(*Area("Upper/Surface"));
  const Vector2 place = At("Lower");
  Revisit();
  EXPECT_EQ(Item("Lower")->GetCurrentDropArea(), Area("Upper/Surface"));
  EXPECT_THAT(At("Lower"), IsNear(place));
}

TEST_F(LevelItemTest, TwoFingersCarryTwoThings) {
  EnterPlayroom();
  Carry("Block", {3, 1}, 0);
  Carry("Duck", {-1, 2}, 1);
  // Both items are listed at once, in the order in which they were picked up.
  EXPECT_THAT(*LevelItem::CurrentlyDraggingItems, ElementsAre(Item("Block"), Item("Duck")));
  Release(0);
  // A fixed time is waited, long enough for the block to land while the second finger still holds
  // the duck in the air.
  Advance(2s);
  EXPECT_EQ(Item("Block")->GetCurrentDropArea(), Area("Top"));
  EXPECT_THAT(At("Duck"), IsNear({-1, 2}, 0.02f));
}

TEST_F(LevelItemTest, AThingSavedInMidAirFallsOnTheNextVisit) {
  EnterPlayroom();
  // A fall that no finger began counts as a move too.
  Find("Block")->SetPosition({3, 3});
  Item("Block")->PerformBasicDrop();
  // Five steps are too few to come down from y = 3, so the visit ends in the middle of the fall.
  Step(5);
  Pause();
  Revisit();
  Settle();
  EXPECT_THAT(At("Block"), IsNear({3, kTableTop}, 0.02f));
  EXPECT_EQ(Item("Block")->GetCurrentDropArea(), Area("Top"));
}

TEST_F(LevelItemTest, AThingWhoseSavedParentIsGoneIsLoggedAndFalls) {
  EnterPlayroom();
  // No object has the id "gone", so the parent cannot be resolved, while the position beside it is
  // still usable: the block falls straight down from there at x = -1.
  const LevelItemPD saved{.parent = "gone", .position = {-1, 2}};
  Item("Block")->SetPersistentData(PDUtils::AddData({}, saved), PDSceneObject::All);
  ExpectError("Block parent[gone] is not in the objects collection!");
  Pause();
  Revisit();
  Settle();
  EXPECT_THAT(At("Block"), IsNear({-1, kFloorTop}, 0.02f));
}

// Taking the table top away in mid-fall must lead to a single end of the fall, on the floor, and
// not to one for the table and another for the floor.
TEST_F(LevelItemTest, AFallThatIsInterruptedEndsOnlyOnce) {
  EnterPlayroom();
  std::vector<Ref<LevelDropArea>> landings;
  Item("Block")->OnEndLandAction.Add(TheRun(), [&](Ref<LevelDropArea> area) { landings.push_back(area); });
  LetGo("Block", {3, 3});
  Step(5);
  Area("Top")->ReleaseItems();
  Settle();
  // Leaves time for a second, late report to arrive before the list is compared.
  Advance(1s);
  // Exactly one entry, and an empty one: the floor is reported as no area at all.
  EXPECT_THAT(landings, ElementsAre(Ref<LevelDropArea>()));
  EXPECT_THAT(At("Block"), IsNear({3, kFloorTop}, 0.02f));
  EXPECT_EQ(Find("Top")->GetChildCount(), 0);
}

TEST_F(LevelItemTest, DestroyingAFallingThingLeavesNothingOnTheTable) {
  EnterPlayroom();
  LetGo("Block", {3, 3});
  Step(5);
  Find("Block")->Destroy();
  Step(2);
  // A falling thing already has a target, so its destruction in mid-air must also clear what it
  // claimed there.
  EXPECT_EQ(Find("Top")->GetChildCount(), 0);
}

// The second tap comes while the first hop is still running. It squeaks again but must not add to
// the height, which peaks about 0.08 above the rest at -4.
TEST_F(LevelItemTest, ATapHopsOnceAndPlaysTheToysOwnSound) {
  EnterPlayroom();
  TakeSounds();
  Tap("Duck");
  Step(2);
  Tap("Duck");
  // Starts at the duck's resting height, so the maximum is right even if the duck never rises.
  float highest = -4;
  AdvanceUntil([&] {
    highest = std::max(highest, At("Duck").y);
    return !Item("Duck")->IsMoving();
  });
  EXPECT_NEAR(highest, -3.92f, 0.025f);
  EXPECT_THAT(At("Duck"), IsNear({-2.5f, -4}));
  EXPECT_FALSE(Find("Duck")->GetParent());
  EXPECT_THAT(TakeSounds(), ElementsAre("Toy_Squeak", "Toy_Squeak"));
}

TEST_F(LevelItemTest, AThingThatSqueaksWhenPressedDoesSoBeforeItIsLetGo) {
  EnterPlayroom(R"(, {"name": "Squeaky", "from": "Toys/StarBlock", "position": [-6, -4],
      "components": {"LevelPointerDownSoundItemHandler": {"_soundName": "Toy_Squeak"}}})");
  TakeSounds();
  Press("Squeaky");
  Step(2);
  // The sounds are read before Release, which proves that the press alone made the squeak.
  EXPECT_THAT(TakeSounds(), ElementsAre("Toy_Squeak"));
  Release();
  Settle();
  Press("Block");
  Step(2);
  // Sounds from letting go of Squeaky may still be in the list, so only the squeak is ruled out
  // instead of asking for silence.
  EXPECT_THAT(TakeSounds(), testing::Not(testing::Contains("Toy_Squeak")));
  Release();
}

TEST_F(LevelItemTest, AThingWithATouchShapeOfItsOwnLandsWhereThatShapeMeetsATable) {
  // Let go under the table top, with only the raised grip across it.
  const Vector2 under(3, -2.4f);
  // The same toy is tried without and with the component, so that only the override can explain
  // the difference.
  for (const bool hasOverride : {false, true}) {
    SCOPED_TRACE(hasOverride);
    // Doubled braces are literal ones for fmt; the single pair inside "components" is where the
    // override goes, or nothing, which leaves an empty object.
    EnterPlayroom(fmt::format(R"(, {{"name": "Tall", "from": "Toys/StarBlock", "position": [-6, -4],
        "components": {{{}}},
        "children": [{{"name": "Grip", "position": [0, 0.9], "shape": {{"box": [0.4, 0.4]}}}}]}})",
                              hasOverride ? R"("LevelItemTouchShapeOverride": {"_cShape": "Grip"})" : ""));
    // The Grip is centred 0.9 above the release, at -1.5, and spans -1.7 to -1.3, right across the
    // table's strip.
    Drop("Tall", under);
    EXPECT_EQ(Item("Tall")->GetCurrentDropArea() == Area("Top"), hasOverride);
  }
}

TEST_F(LevelItemTest, ABallBouncesOnAndOnButOnlyOnTheFloor) {
  EnterPlayroom();
  LetGo("Ball", {0.5f, 1});
  // Discards the sounds of picking up and letting go, so that only those of the fall are compared.
  TakeSounds();
  const int bounces = CountBounces("Ball");
  EXPECT_GT(bounces, 5);
  // There is one sound more than there are bounces, because the last touch of the floor is heard
  // but not followed by a rise: 6 bounces give 7 sounds.
  EXPECT_EQ(TakeSounds(), std::vector<std::string>(bounces + 1, "Ball_Bounce"));

  LetGo("Ball", {3, 1});
  EXPECT_EQ(CountBounces("Ball"), 1);
}

TEST_F(LevelItemTest, ADuckFacesTheWayItIsBrisklyDraggedAndStaysSo) {
  EnterPlayroom();
  Press("Duck");
  // This move is given 300 as its last argument and must not turn the duck; the next one uses the
  // default and must. Being moved is therefore not enough, the pace decides.
  Move(Vector2(900, 400), 0, 300);
  EXPECT_FALSE(Item("Duck")->IsFlipped());
  Move(Vector2(1000, 400));
  Advance(0.3s);
  // The turn shows as a negative x scale, combined with the enlargement of 1.1 in the hand. At
  // rest only the sign remains.
  EXPECT_THAT(Find("Duck")->GetLocalScale(), IsNear({-1.1f, 1.1f}));
  Release();
  Settle();
  Revisit();
  EXPECT_THAT(Find("Duck")->GetWorldScale(), IsNear({-1, 1}));
}

TEST_F(LevelItemTest, ABookLiesOnATableStandsInTheHandAndIsSavedLying) {
  EnterPlayroom();
  Drop("Book", {3, 1});
  Revisit();
  EXPECT_NEAR(Find("Book/Look")->GetRotation(), 90, 0.01f);
  // The sprite's bounds are measured besides the rotation, since a book turned about its pivot
  // could be at the right angle and yet sink into the table.
  EXPECT_NEAR(Find<SpriteRenderer>("Book/Look")->GetBounds().GetMin().y, kTableTop, 0.03f);

  Carry("Book", {0, 1});
  EXPECT_EQ(Item("Book")->GetOrientationHandler()->GetCurrentOrientationType(), ItemOrientationType::Stand);
  // Standing in the hand, the book has its lower edge at the carried point, y = 1.
  EXPECT_NEAR(Find<SpriteRenderer>("Book/Look")->GetBounds().GetMin().y, 1, 0.03f);
}

TEST_F(LevelItemTest, AShelfRefusesWhatIsTooTallTooWideOrUnwilling) {
  EnterPlayroom(R"(, {"name": "Shelf", "from": "Furniture/Fixed", "position": [-1, 0], "children": [
    {"name": "Board", "from": "Level/Areas/Surface", "components": {"LevelDropArea": {"_maxItemsHeight": 0.95}}}]})");
  // Tries one item on the shelf and then moves it to the table, so that the next one finds the
  // shelf empty. The answer has to be read before that second drop.
  const auto stays = [&](std::string_view name) {
    Drop(name, {-1, 1});
    const bool isOnShelf = Item(name)->GetCurrentDropArea() == Area("Board");
    Drop(name, {3, 0});
    return isOnShelf;
  };
  EXPECT_TRUE(stays("Block"));
  EXPECT_TRUE(stays("Book")) << "it fits once it lies";
  EXPECT_FALSE(stays("Duck"));
  EXPECT_FALSE(stays("Tray"));
  // The ball refuses this one area through its own callback and accepts the others.
  Item("Ball")->CanBeDroppedOnAction.Add(TheRun(),
                                         [](LevelDropArea& area, bool& can) { can = Area("Board") != &area; });
  // With the sprite of the block, which fitted, size can no longer be the reason for the ball's
  // refusal.
  Item("Ball")->SetSprite(Find<SpriteRenderer>("Block")->GetSprite());
  EXPECT_FALSE(stays("Ball"));
}

TEST_F(LevelItemTest, AnInteractionTakesTheItemButNotInABasicDrop) {
  EnterPlayroom();
  Item("Block")->TryDropInteractionAction.Add(TheRun(), [](ILevelConsumer&, bool& didInteract) { didInteract = true; });
  Drop("Block", {3, 1});
  // An interaction that succeeds leaves the item where it was let go; it neither falls nor gets an
  // area.
  EXPECT_THAT(At("Block"), IsNear({3, 1}, 0.02f));
  EXPECT_EQ(Item("Block")->GetSortingOrder(), 1);

  // The callback is still attached and would take the item again, so reaching the table shows that
  // a basic drop does not ask it.
  Item("Block")->PerformBasicDrop();
  Settle();
  EXPECT_EQ(Item("Block")->GetCurrentDropArea(), Area("Top"));
}

// The first call adds an item and destroys another while the query is walking through the
// consumers. The walk must go on in its order, and the destroyed duck must not be offered
// afterwards.
TEST_F(LevelItemTest, TheQueryAsksFrontToBackAndSurvivesWhatItsCallbacksDo) {
  EnterPlayroom();
  std::vector<std::string> asked;
  Item("Block")->TryDropInteractionAction.Add(TheRun(), [&](ILevelConsumer& consumer, bool&) {
    asked.push_back(consumer.GetTransform().GetName());
    // Only the first call changes the level; without this return each later one would spawn
    // another block and look for a duck that is gone.
    if (asked.size() > 1) return;
    SpawnItem("Toys/StarBlock", {-6, 0}).PerformBasicDrop();
    LevelUtils::DestroyLevelItem(Item("Duck"), false);
  });
  Drop("Block", {3, 1});
  EXPECT_THAT(asked, ElementsAre("Look", "Ball", "Top", "Surface", "Tray", "Block", "Floor"));
  EXPECT_EQ(Item("Block")->GetCurrentDropArea(), Area("Top"));
}

TEST_F(LevelItemTest, WhatIsDraggedInACabinIsOfferedToNothingOutside) {
  EnterPlayroom(R"(, {"name": "Lift", "from": "Furniture/Fixed", "position": [-1, 0],
                      "children": [{"name": "Cabin", "shape": {"box": [2, 0.2]}}]})");
  Find("Cabin")->AddComponent<CabinArea>();
  Drop("Block", {-1, 1});
  // This point lies inside the table's strip, where a free block would stay on release. The block
  // must return to the Cabin all the same.
  Carry("Block", {3, -1.5f});
  EXPECT_EQ(Find("Block")->GetParent(), Find("Lift"));
  Release();
  Settle();
  EXPECT_EQ(Item("Block")->GetCurrentDropArea(), Area("Cabin"));
}

TEST_F(LevelItemTest, StandingABookUpDropsWhatLayOnIt) {
  Enter(R"({"name": "Block", "from": "Toys/StarBlock", "position": [-2, -4]},
    {"name": "Book", "from": "Toys/MoonBook", "position": [0, -1],
     "components": {"LevelItemOrientationHandler": {"_layDropArea": "Surface"}},
     "children": [{"from": "Level/Areas/Surface", "position": [0, 0.6]}]})");
  LevelItemOrientationHandler& handler = *Item("Book")->GetOrientationHandler();
  // The book has to lie before the block is dropped, as its Surface serves as the drop area of the
  // lying state.
  handler.ForceLay(true);
  Drop("Block", {0, 1});
  Carry("Book", {3, 0});
  EXPECT_EQ(handler.GetCurrentOrientationType(), ItemOrientationType::Lay) << "it stays level under its load";

  // Standing up takes the Surface out of play, so the block loses its support and falls to the
  // floor while the book is still held.
  handler.SetOrientation(ItemOrientationType::Stand);
  Advance(2s);
  EXPECT_NEAR(At("Block").y, kFloorTop, 0.02f);
  EXPECT_FALSE(Find("Book/Surface")->IsActiveSelf());
}

TEST_F(LevelItemTest, WhatWildPlayLeavesComesToRestAndLoadsBackTheSame) {
  EnterPlayroom(
      R"(, {"name": "Hud", "active": false}, {"name": "Salver", "from": "Toys/TeaTray", "position": [6, -4]})");
  Play("monkey 120");
  Settle();
  // Keyed by path, which includes the parents: after the reload a thing is found under its key
  // only if it is again on the same parent. Positions are copied because the items themselves do
  // not outlive Revisit.
  std::map<std::string, Vector2> places;
  for (const Ref<LevelItem>& item : *LevelItem::LevelItemListIncludeInactive) {
    places[item->GetObject().GetPath()] = item->GetObject().GetPosition();
  }
  // Block, Duck, Book, Ball, Tray and Salver. A smaller number would mean a lost item or two that
  // share a path.
  ASSERT_EQ(places.size(), 6u);
  Revisit();
  for (const auto& [path, place] : places) EXPECT_THAT(At(path), IsNear(place)) << path;
}

TEST_F(LevelItemTest, AnItemWhoseCreationFailedCanStillBeMovedWithoutItsLights) {
  EnterPlayroom();
  BrokenItem& broken = Spawn("{}").AddComponent<BrokenItem>();
  // Accounts for the error of the failed creation, so that the count at the end sees only what the
  // move itself logs.
  ExpectError("broken");
  broken.OnSyncPosition({1, 0});
  EXPECT_EQ(Count(TakeErrors()), 0);
}

}  // namespace
