/*
 * Covers the areas of a level that receive, carry, hang, swallow or alter things, mostly by
 * dropping an item or Kim at a chosen point and checking where they end up. Fixture builds a piece
 * of furniture around a single area, "Spot", so that one test body can run over several kinds of
 * area, and At and IsOut read the outcome. Revisits, relaunches and trips between twin levels then
 * show what the saves keep.
 */
#include "../characters/character_test.h"
#include "engine/render/texture.h"
#include "framework/storage/file_manager.h"
#include "game/behaviours/hanging/level_hang_handler.h"
#include "game/core/persistence/records/surface_records.h"
#include "game/core/sound/game_sound_player.h"
#include "game/level/areas/level_blocked_area.h"
#include "game/level/areas/special/level_conveyor_drop_area.h"
#include "game/level/areas/special/level_drag_action_area.h"
#include "game/level/areas/special/level_fry_area.h"
#include "game/level/areas/special/level_hang_area.h"
#include "game/level/areas/special/level_kill_area.h"
#include "game/level/areas/special/level_paintable_area.h"
#include "game/level/areas/special/level_ramp.h"
#include "game/maker/paint/paintable_texture.h"
#include "support/full_disk.h"

namespace {

using namespace game;
using testing::ElementsAre;

class AreasTest : public CharacterTest {
 protected:
  /// With this fixture at (4, -3).
  void EnterWith(std::string_view templatePath) {
    // The leading comma continues the list of objects to which EnterWithKim adds this one.
    EnterWithKim(fmt::format(R"(, {{"from": "{}", "position": [4, -3]}})", templatePath));
  }
  /// A fixture at (4, -1) with one area, "Spot", of these components.
  static std::string Fixture(std::string_view components) {
    // Spot lies at the fixture's own origin, so its 4 by 2 box covers x 2 to 6 and y -2 to 0.
    // Drops at points such as (5, -1.5) rely on that.
    return fmt::format(R"({{"name": "Fixture", "from": "Furniture/Fixed", "position": [4, -1], "children": [
      {{"name": "Spot", "shape": {{"box": [4, 2]}}, "components": {{"PDSceneObject": {{}}, {}}}}}]}})",
                       components);
  }
  static Vector2 At(std::string_view name) { return Find(name)->GetPosition(); }
  // Also answers for things that were swallowed, because Find returns inactive objects as well;
  // for an object that does not exist it throws.
  static bool IsOut(std::string_view name) { return Find(name)->IsActiveInHierarchy(); }
  /// Two levels whose shared places hold the same things, with a star block put in on the first.
  void AddTwinLevelsWithABlockShared() {
    // Each level's area names the other level, which is what makes the two places one.
    for (const auto& [level, other] : {std::pair("Hotdog_L4", "Pizza_L3"), std::pair("Pizza_L3", "Hotdog_L4")}) {
      AddScene(fmt::format("Level_{}", level),
               fmt::format(R"({{"from": "Level/Place", "children": [{}]}})",
                           Fixture(fmt::format(R"("LevelCrossLevelDropArea": {{"_levelType": "{}"}})", other))));
    }
    GoTo("Level_Hotdog_L4");
    SpawnItem("Toys/StarBlock", {0, -4});
    Drop("StarBlock", {5, -1});
  }
};

TEST_F(AreasTest, EachKindOfDropAreaHasItsOwnLandingPoint) {
  const struct {
    std::string_view components;
    Vector2 point;
    float shareOfHeight;
  } kinds[] = {
      {R"("Level1DDropArea": {})", {5, -1}, 0},
      {R"("LevelContainerArea": {})", {5, 0}, 0.25f},
      {R"("LevelSingleItemContainerArea": {})", {4, 0}, 0.25f},
      {R"("LevelSingleItemDropArea": {})", {4, -1}, 0},
      {R"("LevelSingleCenteredItemDropArea": {})", {4, -1}, 0.5f},
      {R"("LevelFreeFormDropArea": {}, "EdgeCollider": {"_points": [[-2, -1], [2, 1]]})", {5, -0.5f}, 0},
  };
  // All drops are made at (5, -1.5). Areas for a single item bring the thing to their middle at x
  // 4, while the others keep its x of 5. The free-form line runs from (2, -2) to (6, 0), so at x 5
  // it is at height -0.5.
  EnterWithKim();
  const float height = Item("Block")->GetSpriteLocalBounds().GetSize().y;
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.components);
    SceneObject& fixture = Spawn(Fixture(kind.components));
    Drop("Block", {5, -1.5f});
    // The expected position is the landing point, lowered by the kind's share of the block's
    // height.
    EXPECT_THAT(At("Block"), IsNear(kind.point - Vector2(0, kind.shareOfHeight * height), 0.02f));
    // Takes the block away first, so that it is not destroyed along with the fixture.
    Drop("Block", {-2.5f, -4.5f});
    fixture.Destroy();
  }
}

TEST_F(AreasTest, EachKindOfDropAreaTakesThingsCharactersOrBoth) {
  const struct {
    std::string_view components;
    bool takesThings;
    bool takesCharacters;
  } kinds[] = {
      {R"("LevelDropArea": {})", true, false},
      {R"("LevelCharactersAllowedDropArea": {})", true, true},
      {R"("LevelCharactersOnlyDropArea": {})", false, true},
      {R"("LevelCharactersAllowedContainerArea": {})", true, true},
      {R"("LevelCharactersAllowedSingleItemDropArea": {})", true, true},
      {R"("LevelSingleItemCharactersOnlyDropArea": {})", false, true},
  };
  EnterWithKim();
  const auto landsOn = [](std::string_view name, const SceneObject& fixture) {
    const Ref<LevelDropArea> area = Item(name)->GetCurrentDropArea();
    // An item may have no area, or one that belongs to something else; neither counts as landing
    // on this fixture.
    return area && area->GetObject().IsChildOf(fixture);
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.components);
    SceneObject& fixture = Spawn(Fixture(kind.components));
    Drop("Block", {5, -1.5f});
    EXPECT_EQ(landsOn("Block", fixture), kind.takesThings);
    Drop("Block", {-2.5f, -4.5f});
    // The block has been moved away by now, so kinds that hold a single item are free for Kim.
    Drop("Kim", {4, -1.5f});
    EXPECT_EQ(landsOn("Kim", fixture), kind.takesCharacters);
    Drop("Kim", {0, -3.5f});
    fixture.Destroy();
  }
}

TEST_F(AreasTest, ASingleSpotForCharactersTakesOneAndThenNoMore) {
  EnterWithKim("," + Fixture(R"("LevelCharactersAllowedSingleItemDropArea": {})"));
  Drop("Block", {4, -1.5f});
  ASSERT_TRUE(Item("Block")->GetCurrentDropArea());
  Drop("Kim", {4, -1.5f});
  // The block still holds the spot, so Kim ends up in no area. The same drop succeeds once the
  // block is taken away.
  EXPECT_FALSE(Item("Kim")->GetCurrentDropArea());
  Drop("Kim", {0, -3.5f});
  Drop("Block", {-2.5f, -4.5f});
  Drop("Kim", {4, -1.5f});
  EXPECT_TRUE(Item("Kim")->GetCurrentDropArea());
}

TEST_F(AreasTest, FootprintsAndFrontsForThingsAloneLetCharactersStandOnThem) {
  const struct {
    std::string_view components;
    bool movesCharacters;
  } kinds[] = {
      {R"("LevelBlockedArea": {"_escapeArea": "../Escape"})", true},
      {R"("LevelNonCharacterBlockedArea": {"_escapeArea": "../Escape"})", false},
      {R"("LevelUndroppableArea": {})", true},
      {R"("LevelNonCharacterUndroppableArea": {})", false},
  };
  // The crate's footprint covers x 3 to 5 and y -3.5 to -2.5. This point is right of its middle,
  // so the way out to the side leads past the escape shape's edge at 5.5.
  const Vector2 onIt(4.5f, -3);
  // Pushed out past the escape shape, or put down in front of the area.
  const auto isMoved = [&](std::string_view name) { return At(name).x > 5.5f || At(name).y < -3.45f; };
  EnterWithKim();
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.components);
    SceneObject& crate =
        Spawn(fmt::format(R"({{"name": "Crate", "from": "Furniture/Fixed", "position": [4, -3], "children": [
        {{"name": "Footprint", "shape": {{"box": [2, 1]}}, "components": {{{}}}}},
        {{"name": "Escape", "shape": {{"box": [3, 4]}}, "components": {{"CShape": {{"_enabled": false}}}}}}]}})",
                          kind.components));
    Drop("Block", onIt);
    EXPECT_TRUE(isMoved("Block"));
    Drop("Block", {-2.5f, -4.5f});
    Drop("Kim", onIt);
    // The kinds meant for things alone must leave Kim standing where she was put.
    EXPECT_EQ(isMoved("Kim"), kind.movesCharacters);
    Drop("Kim", {0, -3.5f});
    crate.Destroy();
  }
}

TEST_F(AreasTest, ACampfirePushesThingsAndCharactersOutOfItsFlames) {
  EnterWith("Furniture/Campfire");
  const auto isClearOfTheFlames = [](std::string_view name) {
    // Compares horizontal extents only; a thing whose edge just meets the flames counts as clear.
    const Bounds1D flames = Find<LevelBlockedArea>("Flames")->GetWorldXBounds();
    const Bounds1D it = Item(name)->GetWorldXBounds();
    return it.max <= flames.min || it.min >= flames.max;
  };
  Drop("Block", {4.2f, -2.4f});
  EXPECT_TRUE(isClearOfTheFlames("Block"));
  // Let go at 4.2, right of the fire's middle at 4, the block leaves to the right; the duck, let
  // go at 3.8, leaves to the left.
  EXPECT_GT(At("Block").x, 4);
  Drop("Duck", {3.8f, -1});
  EXPECT_TRUE(isClearOfTheFlames("Duck"));
  EXPECT_LT(At("Duck").x, 4);
  Drop("Kim", {4.1f, -2.6f});
  EXPECT_TRUE(isClearOfTheFlames("Kim"));
}

TEST_F(AreasTest, AStandTwinklesExactlyWhileSomethingStandsOnIt) {
  EnterWith("Fashion/Stand");
  EXPECT_FALSE(IsOut("Stand/Shine"));
  Drop("Block", {4, -1.6f});
  ASSERT_EQ(Find("Block")->GetParent(), Find("Stand/Top"));
  EXPECT_TRUE(IsOut("Stand/Shine"));
  Revisit();
  // The block was not dropped anew, so the shine has to follow from the restored state.
  EXPECT_TRUE(IsOut("Stand/Shine"));
  Drop("Block", {0, kFloorY});
  EXPECT_FALSE(IsOut("Stand/Shine"));
}

TEST_F(AreasTest, ALinkerLeadsToASingleSpotThatRefusesASecondThing) {
  EnterWithKim("," + Fixture(R"("LevelSingleItemDropArea": {})") + R"(,
    {"name": "Linker", "position": [-4, 2], "shape": {"box": [2, 2]},
     "components": {"LevelDropAreaLinker": {"_dropArea": "/Fixture/Spot"}}})");
  Drop("Block", {-4, 2});
  // The block was let go at the linker, yet it lies in the middle of the linked spot.
  EXPECT_THAT(At("Block"), IsNear({4, -1}));
  Drop("Duck", {5, -1});
  // The spot is taken, so the duck drops to the floor instead.
  EXPECT_LE(At("Duck").y, kFloorTop);
}

TEST_F(AreasTest, AStageHandsOutItsAnimationsInTurnAndRemembersThem) {
  EnterWithKim("," + Fixture(R"("LevelAnimationDropArea": {"_animationsNames": ["Floating", "Swimming"]})"));
  Drop("Kim", {4, -1});
  EXPECT_EQ(Playing(), "Floating");
  Tap("Kim");
  EXPECT_EQ(Playing(), "Swimming");
  Revisit();
  // The second animation has to return; starting over would give Floating.
  EXPECT_EQ(Playing(), "Swimming");
}

TEST_F(AreasTest, ABinGivesThingsBackLastFirstAndTakesNoCharacter) {
  EnterWith("Level/Areas/Bin");
  Drop("Block", {4, -2});
  Drop("Duck", {4, -2});
  // Swallowed things stay in the scene as inactive objects, which is why they can be given back.
  EXPECT_FALSE(IsOut("Block") || IsOut("Duck"));
  EXPECT_FALSE(Find<LevelKillArea>("Mouth")->CanConsumeItem(Kim()));

  Tap("Bin/Mouth");
  Settle();
  EXPECT_TRUE(IsOut("Duck"));
  EXPECT_FALSE(IsOut("Block"));
  Tap("Bin/Mouth");
  Settle();
  EXPECT_TRUE(IsOut("Block"));
  // It must be free of the bin as well as visible, and at its full size.
  EXPECT_FALSE(Find("Block")->GetParent());
  EXPECT_THAT(Find("Block")->GetLocalScale(), IsNear({1, 1}));
}

TEST_F(AreasTest, AThingLetGoOverACounterThatStandsInABinIsNotLeftLyingInTheBin) {
  // The counter's foot is inside the bin's mouth, as where a bin stands in front of one.
  EnterWithKim(R"(, {"from": "Level/Areas/Bin", "position": [4, -3]},
    {"name": "Counter", "from": "Furniture/Fixed", "position": [4, -1.5], "children": [
      {"name": "Front", "from": "Level/Areas/Body", "shape": {"box": [2, 2], "offset": [0, 1]}}]})");
  Drop("Block", {4, 0});
  EXPECT_NE(Find("Block")->GetParent(), Find("Bin/Mouth"));
  EXPECT_TRUE(IsOut("Block"));
  // Coming back must not put the block into the bin either.
  Revisit();
  EXPECT_TRUE(IsOut("Block"));
}

TEST_F(AreasTest, AfterAPauseTheLevelsOwnThingsHopOutOfTheBinAndOthersAreGone) {
  GoTo("Level_Lake_Z2B2L1");
  // The helmet is part of this level, while the star block is spawned by the test. That difference
  // decides which of them comes back.
  Find<LevelKillArea>("Bin/Mouth")->KillItem(*Item("Helmet"));
  Find<LevelKillArea>("Bin/Mouth")->KillItem(SpawnItem("Toys/StarBlock", {0, -4}));
  Advance(0.5s);
  Revisit();
  Settle();
  // Neither may be left behind in the bin, not even as an inactive child.
  EXPECT_EQ(Find("Bin/Mouth")->GetChildCount(), 0);
  EXPECT_TRUE(IsOut("Helmet"));
  EXPECT_THAT(Find("Helmet")->GetLocalScale(), IsNear({1, 1}));
  EXPECT_ANY_THROW(Find("StarBlock"));
}

TEST_F(AreasTest, AHotPlateSizzlesExactlyWhileItIsOnAndOccupied) {
  EnterWith("Level/Areas/Fryer");
  const auto toggle = [] { Find<LevelFryArea>("Plate")->ToggleState(); };
  const auto sizzles = [] { return Find<GameSoundPlayer>("Plate")->IsPlaying(); };
  Drop("Block", {4, -3});
  // Sound and glow go together: the plate starts switched on, so the block alone sets them off.
  EXPECT_TRUE(sizzles() && IsOut("Fryer/Glow"));
  Revisit();
  EXPECT_TRUE(sizzles());

  toggle();
  Revisit();
  // The switch is remembered too: the block still lies there, but the plate stays off.
  EXPECT_FALSE(sizzles() || IsOut("Fryer/Glow"));
  toggle();
  EXPECT_TRUE(sizzles());
  Drop("Block", {-2, -4});
  toggle();
  EXPECT_FALSE(sizzles());
}

TEST_F(AreasTest, ABeltCarriesAThingToItsEndAndStops) {
  EnterWithKim(R"(, {"from": "Level/Areas/Conveyor", "position": [4, -1.8]})");
  const auto belt = Find<LevelConveyorDropArea>("Conveyor/Top");
  int arrivals = 0;
  // Counts the arrivals, so that an action raised again while the thing rests at the end would
  // show.
  belt->OnItemStopMovingAction.Add(belt, [&] { ++arrivals; });
  Drop("Block", {3, 0});
  EXPECT_TRUE(belt->IsMoving());
  AdvanceUntil([&] { return !belt->IsMoving(); });
  // It is the right edge of the picture that stops at x 6, not the item's position.
  EXPECT_NEAR(Item("Block")->GetMyRenderer()->GetBounds().GetMax().x, 6, 0.05f);
  EXPECT_EQ(arrivals, 1);
}

TEST_F(AreasTest, ThingsTravelBetweenLevelsAndRoundTripsDoNotMultiplyThem) {
  for (const std::string kind : {"LevelSwitchLevelDropArea", "LevelCrossLevelDropArea"}) {
    SCOPED_TRACE(kind);
    // A shared place shows the thing in both levels at once, whereas the other kind moves it, so
    // the spot left behind is empty.
    const bool isShared = kind == "LevelCrossLevelDropArea";
    // The two kinds use different levels, so nothing saved in the first pass turns up in the
    // second.
    const std::string here = isShared ? "Hotdog_L4" : "Shoeshop_L6";
    const std::string there = isShared ? "Pizza_L3" : "Hatshop_L7";
    for (const auto& [level, other] : {std::pair(here, there), std::pair(there, here)}) {
      AddScene("Level_" + level, fmt::format(R"({{"from": "Level/Place", "children": [{}]}})",
                                             Fixture(fmt::format(R"("{}": {{"_levelType": "{}"}})", kind, other))));
    }
    GoTo("Level_" + here);
    SpawnItem("Toys/StarBlock", {0, -4});
    Drop("StarBlock", {5, -1});
    // A copy made on the way would be counted at the latest on the second round trip.
    for (int trip = 0; trip < 2; ++trip) {
      GoTo("Level_" + there);
      EXPECT_EQ(Find("Spot")->GetChildCount(), 1);
      GoTo("Level_" + here);
      EXPECT_EQ(Find("Spot")->GetChildCount(), isShared ? 1 : 0);
    }
  }
}

TEST_F(AreasTest, AThingThatComesBackOnAnotherTakesThePlaceOfItsFormerSelf) {
  AddTwinLevelsWithABlockShared();
  // There, it leaves the shared place on a tray, which is put back there.
  GoTo("Level_Pizza_L3");
  SpawnItem("Toys/TeaTray", {-4, -3});
  Drop("TeaTray", {-4, -2.7f});
  Drop("StarBlock", {-3.6f, 0});
  ASSERT_TRUE(Find("StarBlock")->IsChildOf(*Find("TeaTray")));
  // The block now returns to the shared place as part of the tray and no longer on its own.
  Drop("TeaTray", {4, -1});

  GoTo("Level_Hotdog_L4");
  // The first level still has the block from before the trip, so two could meet here. Inactive
  // items are counted too, or a hidden double would go unnoticed.
  EXPECT_EQ(std::ranges::count(Scenes::FindAll<LevelItem>(Include::Inactive), "StarBlock", &LevelItem::GetName), 1);
  EXPECT_TRUE(Find("StarBlock")->IsChildOf(*Find("TeaTray")));
}

TEST_F(AreasTest, WhatIsTakenOutOfASharedPlaceIsGoneFromItsTwinToo) {
  AddTwinLevelsWithABlockShared();
  GoTo("Level_Pizza_L3");
  Drop("StarBlock", {-2, -4});
  // Taken out on this side, it lives here alone, however often either level is left.
  for (int trip = 0; trip < 2; ++trip) {
    GoTo("Level_Hotdog_L4");
    EXPECT_EQ(Find("Spot")->GetChildCount(), 0);
    // The block may not have slipped out of the spot into the rest of the level either.
    EXPECT_EQ(Scenes::FindAll<LevelItem>().size(), 0);
    GoTo("Level_Pizza_L3");
    EXPECT_EQ(Find("Spot")->GetChildCount(), 0);
    // Without a parent, it lies free in the level and no longer belongs to the spot.
    EXPECT_FALSE(Find("StarBlock")->GetParent());
  }
}

TEST_F(AreasTest, ASharedPlaceWhoseSaveFoundTheDiskFullStillHandsOverWhatItHeld) {
  AddTwinLevelsWithABlockShared();
  GoTo("Level_Pizza_L3");
  SpawnItem("Toys/HeartBlock", {0, -4});
  Drop("HeartBlock", {3, -1});
  Revisit();
  {
    // Writing fails for as long as this object lives. The block ends right after Quit, so the
    // relaunch finds a disk that takes data again.
    const testing_support::FullDisk full(0);
    Quit();
  }
  // These failures come from the save while quitting, and all three are expected.
  ExpectError("SaveTextFile");
  ExpectError("stored settings");
  ExpectError("Failed! _itemsFolder[");
  Relaunch();
  GoTo("Level_Hotdog_L4");
  GoTo("Level_Pizza_L3");
  // The star block from the first level and the heart block added here.
  EXPECT_EQ(Find("Spot")->GetChildCount(), 2);
}

TEST_F(AreasTest, ADragActionAreaTellsWhyEachThingLeft) {
  using enum LevelDragActionArea::ExitReasonType;
  EnterWithKim("," + Fixture(R"("LevelDragActionArea": {})"));
  const auto area = Find<LevelDragActionArea>("Spot");
  std::vector<LevelDragActionArea::ExitReasonType> exits;
  area->OnItemExitAction.Add(area, [&](LevelItem&, LevelDragActionArea::ExitReasonType why) { exits.push_back(why); });
  // Turns the ball away, so it enters nothing and leaves no reason behind.
  area->SetFilter([](LevelItem& item) { return item.GetName() != "Ball"; });

  Drop("Ball", {4, -1});
  Drop("Block", {5, -1});
  Carry("Duck", {3, -1});
  area->SetEnabled(false);
  // The block was let go inside, which gives EndDrag. The duck is still being carried there when
  // the area is switched off, which gives AreaDisabled.
  EXPECT_THAT(exits, ElementsAre(EndDrag, AreaDisabled));
}

TEST_F(AreasTest, AThingTappedAsItSlidesOntoAHookHangsThereByItsHangPoint) {
  EnterWithKim(R"(, {"from": "Level/Areas/Hook", "position": [4, 1]},
    {"name": "Pail", "from": "Lakeside/Pail", "position": [4, -0.1],
     "components": {"LevelHangHandler": {"_hangPoint": "Handle"}}, "children": [{"name": "Handle", "position": [0, 1]}]})");
  Find<LevelHangHandler>("Pail")->HangOnArea(*Find<LevelHangArea>("Hook"));
  // Two steps leave the pail on its way, so that the tap interrupts the slide.
  Step(2);
  Tap("Pail");
  ASSERT_TRUE(Item("Pail")->IsMoving()) << "it hops";
  Advance(1s);
  EXPECT_TRUE(Find("Pail")->IsChildOf(*Find("Hook")));
  // The handle is 1 above the pail's origin, so a handle on the hook at y 1 puts the pail at y 0.
  EXPECT_THAT(At("Pail"), IsNear({4, 0}));
}

TEST_F(AreasTest, AHookHoldsOneThingAtATimeAndStillKnowsItAfterARelaunch) {
  const auto hangable = [](std::string_view name) {
    return fmt::format(R"(, {{"name": "{}", "from": "Lakeside/Pail", "position": [2, -4],
      "components": {{"LevelHangHandler": {{"_hangPoint": "Handle"}}}},
      "children": [{{"name": "Handle", "position": [0, 1]}}]}})",
                       name);
  };
  EnterWithKim(R"(, {"from": "Level/Areas/Hook", "position": [4, 1]})" + hangable("First") + hangable("Second"));
  for (const char* name : {"First", "Second"}) {
    Find<LevelHangHandler>(name)->HangOnArea(*Find<LevelHangArea>("Hook"));
    Advance(0.3s);
    Settle();
    // Done for both, so Second is hung up on a hook that has been restored with First on it.
    Revisit();
    EXPECT_THAT(At(name), IsNear({4, 0}));
  }
  // Hanging up Second sends First down to the floor.
  EXPECT_LE(At("First").y, kFloorTop);
}

TEST_F(AreasTest, APaintingIsKeptThroughARelaunchAndAWipeOfTheWrongSize) {
  EnterWith("Level/Areas/Easel");
  // Looked up at each use, because the revisits in between may replace the objects.
  const auto board = [] { return Find<LevelPaintableArea>("Easel/Canvas"); };
  // The middle of a canvas of 180 by 140 pixels, which is where the stroke goes.
  const auto middle = [] { return Find<PaintableTexture>("Easel/Canvas")->GetTexture()->GetPixel(90, 70); };
  board()->EnablePainting({1, 0, 0},
                          LTexture::CreateArrayOnly(MakeShared<Texture>(Vector2Int(16, 16), Color::White())));
  board()->Paint(At("Easel/Canvas"));
  board()->DisablePainting();
  Revisit();
  // A texture of 2 by 2 does not fit the canvas, so the painting has to outlast this call, as the
  // red pixel below shows.
  board()->ResetTexture(MakeShared<Texture>(Vector2Int(2, 2)));
  Revisit();
  EXPECT_EQ(middle(), Color(1, 0, 0));

  // This texture has the canvas's size and can be loaded, so it is refused for not being a
  // painting and for nothing else.
  FileManager::instance->SaveTexture("Photo", MakeShared<Texture>(Vector2Int(180, 140), Color::White()), true);
  board()->SetPersistentData(PDUtils::AddData({}, LevelPaintableAreaPD{"Photo"}), {});
  ExpectError("Not a painted texture!");
  board()->ResetTexture();
  Revisit();
  // A reset without a texture is a real wipe: the pixel is transparent, and stays so after a
  // revisit.
  EXPECT_EQ(middle().a, 0);
}

TEST_F(AreasTest, ABoardSwingsInAHalfPipeAndLeavesASlopeAtItsFoot) {
  EnterWithKim(R"(, {"from": "Furniture/SkateRamp"}, )" +
               Fixture(R"("LevelRamp": {}, "EdgeCollider": {"_points": [[0, 0], [1, 1]]})"));
  std::vector<bool> headings;
  const auto slide = [&](LevelRamp& ramp, Vector2 from) {
    headings.clear();
    std::optional pose = ramp.StartFalling("board", from, {ramp, [&](bool isRTL) { headings.push_back(isRTL); }});
    // Feeds each position back in to get the next. It ends at the third heading, as the half pipe
    // would swing on, or when no pose comes back because the board has left the ramp. The limit of
    // 2000 keeps a stuck board from looping for ever.
    for (int i = 0; i < 2000 && pose && headings.size() < 3; ++i)
      pose = ramp.GetNextPointWhileFalling("board", pose->position);
    return pose.has_value();
  };

  EXPECT_TRUE(slide(*Find<LevelRamp>("Track"), {-3.2f, 1.4f}));
  // From the left side the board first goes right, then back, then right again.
  EXPECT_THAT(headings, ElementsAre(false, true, false));
  // This slope runs from (4, -1) up to (5, 0). The board starts near its top and slides left, its
  // one heading, until it leaves at the foot.
  EXPECT_FALSE(slide(*Find<LevelRamp>("Spot"), {4.8f, 0}));
  EXPECT_THAT(headings, ElementsAre(true));
  // The line rises by 1 over a length of 1, hence 45 degrees.
  EXPECT_NEAR(Find<LevelRamp>("Spot")->GetAngleAndClosestPointOfRamp({4, 0}).angle, 45, 0.01f);
}

}  // namespace
