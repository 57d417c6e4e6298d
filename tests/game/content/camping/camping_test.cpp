/*
 * Plays through the camping items: things that fold, things that toggle or sound at a tap, insects
 * and nets, a thermos and an axe. Tests enter a scene with Kim first in it, act mostly by taps and
 * drops, and then look at parents, stencils, sprites and areas. Sounds gather in a log that
 * TakeSounds empties, so the place of each call decides which actions a later check covers.
 * Objects are looked up by path again after Revisit rather than kept across it.
 */
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "game/avatars/avatar_spine_skins_manager.h"
#include "game/avatars/avatar_spine_utils.h"
#include "game/behaviours/spawners/level_spawner.h"
#include "game/content/camping/level_axe.h"
#include "game/content/camping/level_catchable_insect.h"
#include "game/content/camping/level_foldable_chair.h"
#include "game/content/camping/level_foldable_sleeping_bag.h"
#include "game/content/camping/level_foldable_tent.h"
#include "game/content/foldables/level_drinkable_thermos_item_handler.h"
#include "game/content/foldables/level_foldable_item.h"
#include "game/core/sound/game_sound_player.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/characters/level_character.h"
#include "support/level_test.h"

namespace game {
namespace {

using ::testing::Contains;
using ::testing::Not;

constexpr std::string_view kKim = R"({"name": "Kim", "from": "Level/LevelCharacter", "position": [-6, -3.5],
    "components": {"LevelCharacter": {"_sceneCharacterId": 100000}}})";

class CampingTest : public LevelTest {
 protected:
  // The comma is always added, so the argument must hold at least one JSON object. Sounds made on
  // entering are thrown away, so that the checks hear what happens afterwards.
  void EnterWith(std::string_view objects) {
    Enter(std::string(kKim) + ", " + std::string(objects));
    TakeSounds();
  }

  static std::string SpriteOf(std::string_view path) {
    const Shared<Sprite> sprite = Find<SpriteRenderer>(path)->GetSprite();
    return sprite ? sprite->GetName() : "";
  }
  static LevelCharacter& Kim() { return *Find<LevelCharacter>("Kim"); }
  /// The stencil that every part of Kim is drawn with: none, or inside or outside the level's masks.
  static Stencil KimsStencil() {
    // Reads the first material and takes it to stand for the rest. An empty list counts as no
    // masking, which equals a default Stencil.
    const auto materials = AvatarSpineUtils::GetCustomMaterials(Kim().GetMySkeletonAnimation());
    return materials.empty() ? Stencil{} : materials.front()->GetStencil();
  }
  static bool IsUnder(std::string_view item, std::string_view parent) {
    // Reaches through deeper levels too: a block on Blanket/Spread/Surface counts as under
    // Blanket.
    return Item(item)->GetObject().IsChildOf(*Find(parent));
  }
  static Vector2 PlaceOf(std::string_view path) { return Find(path)->GetPosition(); }
  /// Lets go of what is carried, somewhere else.
  void PutDown(std::string_view path, Vector2 at) {
    CarryOn(path, at);
    Release();
    Settle();
  }
};

// Tent

constexpr std::string_view kTent = R"({"from": "Camping/Tent", "position": [0, -3]},
    {"name": "Block", "from": "Toys/StarBlock", "position": [6, -4]},
    {"name": "Duck", "from": "Toys/PullDuck", "position": [8, -4]})";

TEST_F(CampingTest, FoldingATentWakesItsSleeperAndLetsEverythingOutForGood) {
  EnterWith(kTent);
  Drop("Kim", PlaceOf("Tent/Bed/Place") + Vector2(-1.6f, 0.1f));
  ASSERT_TRUE(IsUnder("Kim", "Tent/Bed"));
  EXPECT_NE(KimsStencil(), Stencil{});
  Drop("Block", PlaceOf("Tent/Inside") + Vector2(0.3f, 0.2f));
  Drop("Duck", PlaceOf("Tent/Inside") + Vector2(-0.3f, 0.2f));
  ASSERT_TRUE(IsUnder("Block", "Tent/Inside"));

  Tap("Tent");
  Settle();
  EXPECT_TRUE(Find<LevelFoldableTent>("Tent")->IsFolded());
  EXPECT_EQ(SpriteOf("Tent"), "tent_folded");
  EXPECT_THAT(TakeSounds(), Contains("Tent_Fold"));
  EXPECT_FALSE(IsUnder("Kim", "Tent/Bed"));
  for (const std::string_view name : {"Block", "Duck"}) EXPECT_FALSE(IsUnder(name, "Tent/Inside")) << name;
  // Without the reset she would still be drawn against a mask while standing in the open.
  EXPECT_EQ(KimsStencil(), Stencil{});
  EXPECT_FALSE(Find("Tent/Door")->IsActiveSelf());
}

TEST_F(CampingTest, ACharacterInsideATentIsSeenOnlyThroughItsDoor) {
  EnterWith(kTent);
  Drop("Kim", PlaceOf("Tent/Inside") + Vector2(0, 0.2f));
  ASSERT_TRUE(IsUnder("Kim", "Tent/Inside"));
  // Reference 1 with Equal draws her just where the stencil buffer holds 1. Back on the floor the
  // default stencil returns, and she no longer depends on any mask.
  EXPECT_EQ(KimsStencil(), (Stencil{1, Stencil::Compare::Equal}));
  Drop("Kim", {-6, kFloorY});
  EXPECT_EQ(KimsStencil(), Stencil{});
}

TEST_F(CampingTest, PitchingATentDropsWhatLayOnItsBundleAndAFoldedOneIsRestoredQuietly) {
  EnterWith(kTent);
  Tap("Tent");
  Settle();
  Drop("Block", PlaceOf("Tent/Top") + Vector2(0, 0.1f));
  ASSERT_TRUE(IsUnder("Block", "Tent/Top"));
  // Empties the log of the first folding's sound, so a Tent_Fold found after the visit could come
  // only from restoring the tent.
  TakeSounds();

  Revisit();
  EXPECT_THAT(TakeSounds(), Not(Contains("Tent_Fold")));
  EXPECT_TRUE(Find<LevelFoldableTent>("Tent")->IsFolded());
  EXPECT_TRUE(Find<LevelDropArea>("Tent/Top")->IsEnabled());
  EXPECT_FALSE(Find<LevelDropArea>("Tent/Inside")->IsEnabled());

  Tap("Tent");
  Settle();
  EXPECT_FALSE(Find<LevelFoldableTent>("Tent")->IsFolded());
  EXPECT_FALSE(IsUnder("Block", "Tent/Top"));
}

TEST_F(CampingTest, ATapOnAFallingTentDoesNotFoldIt) {
  EnterWith(kTent);
  // There is no Settle between the two calls, because the tap has to reach the tent while it is
  // still in the air.
  LetGo("Tent", {0, 1});
  Tap("Tent");
  Settle();
  EXPECT_FALSE(Find<LevelFoldableTent>("Tent")->IsFolded());
}

// Sleeping bag

TEST_F(CampingTest, RollingUpASleepingBagLetsTheSleeperGoUnmasked) {
  EnterWith(R"({"from": "Camping/SleepingBag", "position": [0, -4]})");
  Drop("Kim", PlaceOf("SleepingBag/Bed/Place") + Vector2(-1.6f, 0.1f));
  ASSERT_TRUE(IsUnder("Kim", "SleepingBag/Bed"));
  // The cover is drawn up over time, and two seconds let its mask reach full height, scale (1, 1).
  // Rolling the bag up takes the mask to height 0.
  Advance(2s);
  EXPECT_EQ(KimsStencil(), (Stencil{1, Stencil::Compare::Equal}));
  EXPECT_EQ(Find("SleepingBag/Bed/Mask")->GetLocalScale(), Vector2(1, 1));

  Tap("SleepingBag");
  Settle();
  EXPECT_TRUE(Find<LevelFoldableSleepingBag>("SleepingBag")->IsFolded());
  EXPECT_FALSE(IsUnder("Kim", "SleepingBag"));
  EXPECT_EQ(KimsStencil(), Stencil{});
  EXPECT_FALSE(Find("SleepingBag/Front")->IsActiveSelf());
  EXPECT_FALSE(Find<LevelSleepingBagSleepArea>("SleepingBag/Bed")->IsEnabled());
  EXPECT_EQ(Find("SleepingBag/Bed/Mask")->GetLocalScale(), Vector2(1, 0));
}

TEST_F(CampingTest, ASleeperRestoredInItsBagIsCoveredAtOnce) {
  EnterWith(R"({"from": "Camping/SleepingBag", "position": [0, -4]})");
  Drop("Kim", PlaceOf("SleepingBag/Bed/Place") + Vector2(-1.6f, 0.1f));
  ASSERT_TRUE(IsUnder("Kim", "SleepingBag/Bed"));
  Revisit();
  EXPECT_TRUE(IsUnder("Kim", "SleepingBag/Bed"));
  // The mask is at full height without an Advance here, unlike after a fresh drop, where the test
  // above waits for it.
  EXPECT_EQ(Find("SleepingBag/Bed/Mask")->GetLocalScale(), Vector2(1, 1));
}

// Chair, mattress and blanket

TEST_F(CampingTest, FoldingAChairLetsItsSitterAndItsThingsGoAndItStaysFolded) {
  EnterWith(R"({"from": "Camping/CampChair", "position": [0, -3.5]},
      {"name": "Block", "from": "Toys/StarBlock", "position": [6, -4]})");
  Drop("Kim", PlaceOf("CampChair/Seat"));
  ASSERT_TRUE(IsUnder("Kim", "CampChair/Seat"));
  Tap("CampChair");
  Settle();
  EXPECT_FALSE(IsUnder("Kim", "CampChair"));
  EXPECT_THAT(TakeSounds(), Contains("Chair_Fold"));
  Drop("Block", PlaceOf("CampChair/Top") + Vector2(0, 0.1f));
  ASSERT_TRUE(IsUnder("Block", "CampChair/Top"));

  Revisit();
  EXPECT_EQ(SpriteOf("CampChair"), "chair_folded");
  // A restored chair must have its areas swapped without a tap: Seat is off and Top is on.
  EXPECT_FALSE(Find<LevelAreaBase>("CampChair/Seat")->IsEnabled());
  EXPECT_TRUE(Find<LevelAreaBase>("CampChair/Top")->IsEnabled());
  Tap("CampChair");
  Settle();
  EXPECT_FALSE(IsUnder("Block", "CampChair/Top"));
  EXPECT_THAT(TakeSounds(), Contains("Chair_Unfold"));
}

TEST_F(CampingTest, AFoldableWithOneSoundNamePlaysItOnlyWhereItIsGiven) {
  EnterWith(R"({"from": "Camping/CampChair", "position": [0, -3.5],
                "components": {"LevelFoldableChair": {"_closeSoundName": ""}}},
               {"from": "Camping/Mattress", "position": [-3, -4.5],
                "components": {"LevelFoldableMattress": {"_unfoldSoundName": ""}}})");
  // Each piece is folded and unfolded once. With one of its two names left blank, a piece is
  // silent one way: the chair makes no unfolding sound, and the mattress is heard in one of its
  // two moves.
  Tap("CampChair");
  Tap("Mattress");
  Advance(0.5s);
  Tap("CampChair");
  Tap("Mattress");
  Settle();
  const auto sounds = TakeSounds();
  EXPECT_THAT(sounds, Not(Contains("Chair_Unfold")));
  // An exact count is needed, because Contains would also pass if the roll were heard both ways.
  EXPECT_EQ(std::ranges::count(sounds, "Mattress_Roll"), 1);
}

TEST_F(CampingTest, AMattressThatACharacterHoldsTakesThingsButNoCharacter) {
  EnterWith(R"({"from": "Camping/Mattress", "position": [0, -4.5]},
      {"name": "Block", "from": "Toys/StarBlock", "position": [6, -4]},
      {"name": "Pip", "from": "Level/LevelCharacter", "position": [4, -3.5],
       "components": {"LevelCharacter": {"_sceneCharacterId": 100007}}})");
  LevelDropArea& surface = *Find<LevelDropArea>("Mattress/Surface");
  EXPECT_TRUE(surface.CanConsumeItem(Kim()));
  // The mattress goes to Pip and not to Kim, so the refusal cannot come from Kim holding the
  // surface herself. It concerns characters and not things: the block is still accepted.
  Item("Mattress")->GetObject().SetParent(*Find("Pip"));
  EXPECT_FALSE(surface.CanConsumeItem(Kim()));
  EXPECT_TRUE(surface.CanConsumeItem(*Item("Block")));
  Item("Mattress")->GetObject().SetParent(nullptr);
}

TEST_F(CampingTest, FoldingABlanketLetsGoOfThePicnicOnIt) {
  EnterWith(R"({"from": "Camping/Blanket", "position": [0, -4.5]},
      {"name": "Block", "from": "Toys/StarBlock", "position": [6, -4]})");
  Drop("Block", PlaceOf("Blanket/Spread/Surface") + Vector2(0, 0.1f));
  ASSERT_TRUE(IsUnder("Block", "Blanket"));
  Tap("Blanket");
  Settle();
  EXPECT_FALSE(IsUnder("Block", "Blanket"));
  // Spread carries the surface that the block lay on, so the block has to be out of it when it
  // goes inactive.
  EXPECT_FALSE(Find("Blanket/Spread")->IsActiveSelf());
  Revisit();
  EXPECT_TRUE(Find<LevelFoldableItem>("Blanket")->IsFolded());
  EXPECT_EQ(SpriteOf("Blanket"), "blanket_folded");
}

// Toggles and sounds

TEST_F(CampingTest, ARadioPlaysItsLoopWhileOnAndShowsItsDialAfterAVisit) {
  EnterWith(R"({"from": "Camping/Radio", "position": [0, -4]})");
  Tap("Radio");
  Advance(0.8s);
  EXPECT_TRUE(Find<GameSoundPlayer>("Radio")->IsPlaying());
  EXPECT_EQ(SpriteOf("Radio"), "radio_on");
  Revisit();
  EXPECT_EQ(SpriteOf("Radio"), "radio_on");
  // This tap has to switch the radio off, which shows that the visit restored its state and not
  // just its sprite.
  Tap("Radio");
  Advance(0.8s);
  EXPECT_FALSE(Find<GameSoundPlayer>("Radio")->IsPlaying());
  EXPECT_EQ(SpriteOf("Radio"), "radio_off");
}

TEST_F(CampingTest, AFoldingTableCarriesWhatStandsOnItDownAndUpWithItsTop) {
  EnterWith(
      R"({"from": "Camping/FoldingTable", "position": [0, -3.5]}, {"from": "Camping/Stool", "position": [-3, -3.5]})");
  const float top = Find("FoldingTable/Surface")->GetLocalPosition().y;
  Tap("FoldingTable");
  Advance(0.8s);
  Tap("FoldingTable");
  Advance(0.8s);
  // A one-shot sound marks both ways.
  EXPECT_EQ(std::ranges::count(TakeSounds(), "Table_Fold"), 2);
  // Compared exactly, so a trip down and up may leave no drift in the height.
  EXPECT_EQ(Find("FoldingTable/Surface")->GetLocalPosition().y, top);

  Tap("Stool");
  Advance(0.8s);
  Revisit();
  EXPECT_EQ(SpriteOf("Stool"), "stool_folded");
  EXPECT_NEAR(Find("Stool/Seat")->GetLocalPosition().y, 0.92f, 1e-4f);
}

TEST_F(CampingTest, AnOwlWakesAndDozesWithAHootAndIsStillAwakeAtTheNextVisit) {
  EnterWith(R"({"from": "Camping/Owl", "position": [0, 0]}, {"from": "Camping/WindChime", "position": [3, 1]})");
  Tap("Owl");
  EXPECT_THAT(TakeSounds(), Contains("Owl_Hoot"));
  EXPECT_EQ(SpriteOf("Owl"), "owl_awake");
  Revisit();
  EXPECT_EQ(SpriteOf("Owl"), "owl_awake");
  Tap("Owl");
  Tap("WindChime");
  const auto sounds = TakeSounds();
  EXPECT_THAT(sounds, Contains("Owl_Hoot"));
  EXPECT_THAT(sounds, Contains("Wind_Chime"));
  EXPECT_EQ(SpriteOf("Owl"), "owl_asleep");
}

TEST_F(CampingTest, ASoundOnTapWithoutAPlayerPlaysOnceButCannotLoop) {
  EnterWith(R"({"from": "Camping/Harmonica", "position": [0, -4]},
      {"name": "Looping", "from": "Camping/Harmonica", "position": [3, -4],
       "components": {"LevelSimpleSoundOnClickItem": {"_isLoop": true}}})");
  Tap("Harmonica");
  EXPECT_THAT(TakeSounds(), Contains("Harmonica"));
  Tap("Looping");
  // Looping needs a GameSoundPlayer. Without one the tap logs a single error and plays nothing,
  // not even once.
  EXPECT_EQ(ExpectError("No GameSoundPlayer for looped sound!"), 1);
  EXPECT_THAT(TakeSounds(), Not(Contains("Harmonica")));
}

TEST_F(CampingTest, ASoundOnTapWithAPlayerLoopsUntilTheNextTapAndKeepsItsParticlesAcrossVisits) {
  // The player sits on the whistle itself, referred to as ".", and the particles on its child.
  // Emission starts switched off, so finding it on later shows that the tap did it.
  EnterWith(R"({"name": "Whistle", "from": "Camping/Harmonica", "position": [0, -4],
      "components": {"GameSoundPlayer": {},
        "LevelSimpleSoundOnClickItem": {"_soundPlayer": ".", "_isLoop": true, "_particleSystem": "Notes"}},
      "children": [{"name": "Notes", "particles": {"loop": true, "rate": 4},
                    "components": {"ParticleSystem": {"_emissionEnabled": false}}}]})");
  Tap("Whistle");
  Advance(0.8s);
  EXPECT_TRUE(Find<GameSoundPlayer>("Whistle")->IsPlaying());
  EXPECT_TRUE(Find<ParticleSystem>("Whistle/Notes")->IsEmissionEnabled());
  Revisit();
  EXPECT_TRUE(Find<ParticleSystem>("Whistle/Notes")->IsEmissionEnabled());
  Tap("Whistle");
  Advance(0.8s);
  EXPECT_FALSE(Find<GameSoundPlayer>("Whistle")->IsPlaying());
  EXPECT_FALSE(Find<ParticleSystem>("Whistle/Notes")->IsEmissionEnabled());
}

// Insects and the net

constexpr std::string_view kMeadow = R"({"from": "Camping/Butterfly", "position": [0, 1]},
    {"name": "Other", "from": "Camping/Butterfly", "position": [-3, 1]},
    {"from": "Camping/InsectNet", "position": [4, -4]},
    {"name": "SecondNet", "from": "Camping/InsectNet", "position": [7, -4]},
    {"name": "Table", "from": "Furniture/DiningTable", "position": [-3, -3]})";

TEST_F(CampingTest, AnInsectLetGoOverATableFliesBackUpToItsHeight) {
  EnterWith(kMeadow);
  Drop("Other", PlaceOf("Table") + Vector2(0, 1.6f));
  Advance(0.6s);
  const float y = Item("Other")->GetObject().GetPosition().y;
  // The insect may be anywhere from 0.2 to 2.2, a band of 1 around 1.2. It must have no drop area
  // either, as the table is not to keep it.
  EXPECT_GE(y, 1.2f - 1);
  EXPECT_LE(y, 1.2f + 1);
  EXPECT_FALSE(Item("Other")->GetCurrentDropArea());
}

TEST_F(CampingTest, ANetCatchesAnInsectThatAnotherNetHasNot) {
  EnterWith(kMeadow);
  // Carry places the net's origin, yet it is the catch area that has to meet the insect, so the
  // offset between them is taken off. With an offset of (0, 1.5) and the butterfly at (0, 1), the
  // origin would go to (0, -0.5).
  const Vector2 catchOffset = PlaceOf("InsectNet/Catch") - PlaceOf("InsectNet");
  Carry("InsectNet", PlaceOf("Butterfly") - catchOffset);
  Advance(0.3s);
  EXPECT_THAT(TakeSounds(), Contains("Insect_Net_Z2B1L1"));
  ASSERT_TRUE(IsUnder("Butterfly", "InsectNet/Catch"));
  PutDown("InsectNet", {4, kFloorY});
  EXPECT_TRUE(IsUnder("Butterfly", "InsectNet/Catch"));

  // The same offset serves the second net, which is built from the same prefab. It is held over
  // the insect in the first net and must leave it there.
  Carry("SecondNet", PlaceOf("Butterfly") - catchOffset);
  Advance(0.3s);
  PutDown("SecondNet", {7, kFloorY});
  EXPECT_TRUE(IsUnder("Butterfly", "InsectNet/Catch"));
  EXPECT_TRUE(Find<LevelCatchableInsect>("Butterfly")->IsInNet);

  Revisit();
  EXPECT_TRUE(IsUnder("Butterfly", "InsectNet/Catch"));
  // Dropping the insect itself takes it out of the net and clears IsInNet. It is let go at height
  // 0 and must end no lower than 0.2, the bottom of the band used above, less 1e-4 for rounding.
  Drop("Butterfly", {0, 0});
  EXPECT_FALSE(Find<LevelCatchableInsect>("Butterfly")->IsInNet);
  EXPECT_FALSE(IsUnder("Butterfly", "InsectNet"));
  EXPECT_GE(Item("Butterfly")->GetObject().GetPosition().y, 0.2f - 1e-4f);
}

TEST_F(CampingTest, AThermosCanBeDrunkFromOnlyWithItsCapOff) {
  EnterWith(R"({"name": "Thermos", "from": "Camping/Thermos", "position": [3, -4]})");
  // Looks the thermos up at each call, so it also works after Revisit. The cap starts off: the
  // first tap closes it, the visit keeps it closed, and the second tap opens it.
  const auto canDrink = [] { return Find<LevelDrinkableThermosItemHandler>("Thermos")->CanBeDrinked(); };
  EXPECT_TRUE(canDrink());
  Tap("Thermos");
  Step(2);
  EXPECT_FALSE(canDrink());
  Revisit();
  EXPECT_FALSE(canDrink());
  Tap("Thermos");
  Step(2);
  EXPECT_TRUE(canDrink());
}

// The axe

constexpr std::string_view kWoods = R"({"name": "Tree", "from": "Furniture/Fixed", "position": [3, -3], "children": [
    {"name": "Trunk", "shape": {"box": [1, 2], "offset": [0, 1]}, "components": {"LevelAxeableArea": {}}}]},
    {"from": "Camping/Axe", "position": [-3, -4.5]})";

class AxeTest : public CampingTest {
 protected:
  /// Where the axe's origin is held for its blade to be over the trunk.
  static Vector2 OverTheTrunk() { return Vector2(3.5f, -4.25f); }
  static int Wood() { return Count(Find<LevelSpawner>("Axe")->GetInstances()); }
  /// The chops heard until that much wood lies about: one as the axe comes down, and one at every other swing.
  int ChopsUntilWood(int wood) {
    int chops = 0;
    // Sounds are taken before the wood is looked at, so a chop in the frame where the wood appears
    // still counts. The result of the wait is not used: should time run out, the chops heard so
    // far are returned.
    AdvanceUntil([&] {
      chops += static_cast<int>(std::ranges::count(TakeSounds(), "Axe_Z2B1L1"));
      return Wood() >= wood;
    });
    return chops;
  }
};

TEST_F(AxeTest, HeldOverATreeItDropsWoodAtTheFourthSwingAndThenEverySixthKeepingFive) {
  EnterWith(kWoods);
  Carry("Axe", OverTheTrunk());
  // Chops come at the start, at swing 2 and at swing 4, where the wood drops: three. The next wood
  // comes at swing 10, after chops at 6, 8 and 10: three again.
  EXPECT_EQ(ChopsUntilWood(1), 3);
  EXPECT_EQ(ChopsUntilWood(2), 3);
  Advance(7s);
  EXPECT_EQ(Wood(), LevelAxe::kMaxSpawns);
  Release();
}

TEST_F(AxeTest, LeavingTheTreeStartsTheCountAfresh) {
  EnterWith(kWoods);
  Carry("Axe", OverTheTrunk());
  Advance(0.6s);
  CarryOn("Axe", {-3, -3});
  Advance(0.5s);
  EXPECT_EQ(Wood(), 0);
  TakeSounds();
  CarryOn("Axe", OverTheTrunk());
  // The 0.6 s spent over the trunk before gave no wood. If those swings still counted, this wood
  // would come after fewer than three chops. The log was emptied just before, so the earlier chops
  // are not counted either.
  EXPECT_EQ(ChopsUntilWood(1), 3);
  PutDown("Axe", OverTheTrunk());
  EXPECT_EQ(Wood(), 1);
}

}  // namespace
}  // namespace game
