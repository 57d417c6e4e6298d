/*
 * Plays with single props where they belong and checks what they do: hand out items, fill a glass,
 * change their picture, sound or stay put. A test loads a scene, or builds a small one from JSON,
 * then taps, carries or drops something and lets game time pass before it reads the result.
 * Copies() counts what a prop has handed out. TakeSounds() is called before an action as well as
 * after it, so that the later call tells of that action alone.
 */
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "game/behaviours/drinks/level_drinkable_with_fill_item_handler.h"
#include "game/behaviours/toggles/level_sound_toys.h"
#include "game/content/markers/marker_items.h"
#include "game/content/props/level_cookie_machine_milk.h"
#include "game/content/props/level_telescope.h"
#include "game/core/camera/game_camera.h"
#include "game/level/characters/level_character.h"
#include "support/level_test.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using ::testing::Contains;

// Things of the places that a child finds where they belong, each doing its job there.
class PlacedThingsTest : public testing_support::LevelTest {
 protected:
  // Gathers items by exact name, inactive ones too. Empty entries in the list are skipped and an
  // item listed twice is taken once, so the size is a number of distinct items.
  static std::vector<Ref<LevelItem>> Copies(std::string_view name) {
    std::vector<Ref<LevelItem>> copies;
    for (const Ref<LevelItem>& item : *LevelItem::LevelItemListIncludeInactive)
      if (item && item->GetName() == name && std::ranges::find(copies, item) == copies.end()) copies.push_back(item);
    return copies;
  }
  void LookAt(std::string_view path) {
    GameCamera::Current->FocusOnXPosition(Find(path)->GetPosition().x);
    Step();
  }
  // The wait gives the prop game time to finish its reaction. The default is too short for slower
  // ones, which pass their own, as the fryer does with 1.2 s.
  void TapAndWait(std::string_view path, Duration time = 0.8s) {
    Tap(std::string(path));
    Advance(time);
  }
};

TEST_F(PlacedThingsTest, TheHotDogStandsFryerShakesAndDropsCartonsOfFriesThatPileUpOnItsTray) {
  GoTo("Level_Hotdog_L4");
  LookAt("FriesMachine");
  const float x = Find("FriesMachine")->GetPosition().x;
  // Stops 0.2 s into the shaking, before a carton has dropped; the second that follows lets this
  // first one out.
  TapAndWait("FriesMachine", 0.2s);
  EXPECT_TRUE(Copies("Fries").empty()) << "while it shakes";
  Advance(1s);
  Settle();
  // Two more taps after the first make the three cartons expected below. Each round waits out the
  // shaking and the fall before the next tap.
  for (int i = 0; i < 2; ++i) {
    TapAndWait("FriesMachine", 1.2s);
    Settle();
  }
  const auto fries = Copies("Fries");
  ASSERT_EQ(fries.size(), 3u);
  for (const Ref<LevelItem>& carton : fries) EXPECT_TRUE(carton->GetObject().IsChildOf(*Find("FriesMachine/Tray")));
  // The shaking must leave the machine where it stood, not shifted by its last swing.
  EXPECT_FLOAT_EQ(Find("FriesMachine")->GetPosition().x, x);
  EXPECT_FALSE(Find("FriesMachine/On")->IsActiveSelf());
}

TEST_F(PlacedThingsTest, TheSupermarketsCookieMachineHandsOutCookiesAndItsMilkFillsTheGlassBeneathUntilStopped) {
  GoTo("Level_Supermarket_Z1B4L1");
  LookAt("CookieMachine");
  TapAndWait("CookieMachine/Dome");
  EXPECT_EQ(Copies("Cookie").size(), 1u);

  const auto milk = Find<LevelCookieMachineMilk>("MilkTap");
  const auto stream = Find<ParticleSystem>("CookieMachine/Stream");
  const auto glass = Find<LevelDrinkableWithFillItemHandler>("MilkGlass");
  // The glass has to start empty, or finding it full below would prove nothing about the milk.
  EXPECT_FALSE(glass->IsFull());
  TapAndWait("MilkTap", 1.5s);
  EXPECT_TRUE(milk->IsOn());
  EXPECT_TRUE(stream->IsEmissionEnabled());
  EXPECT_TRUE(glass->IsFull());

  // From here on the tap and the stream are looked up afresh, because the references above were
  // taken on the visit before.
  Revisit();
  EXPECT_TRUE(Find<LevelCookieMachineMilk>("MilkTap")->IsOn()) << "the milk runs on across visits";
  LookAt("CookieMachine");
  TapAndWait("MilkTap");
  EXPECT_FALSE(Find<ParticleSystem>("CookieMachine/Stream")->IsEmissionEnabled());
}

TEST_F(PlacedThingsTest, TheShovelDigsAFindOutOfTheLakesSandPitEveryTimeItIsBroughtBack) {
  GoTo("Level_Lake_Z2B2L1");
  LookAt("SandPit");
  // Sums the copies under four names, so a dig counts whichever of them it turns up.
  const auto finds = [] {
    size_t count = 0;
    for (const std::string_view name : {"Shell", "Starfish", "Pebble", "Coin"}) count += Copies(name).size();
    return count;
  };
  // Some finds may lie about already, so the digs are measured from here: the first must give
  // before + 1, the second before + 2.
  const size_t before = finds();
  const Vector2 pit = Find("SandPit/Sand")->GetPosition();
  for (int dig = 1; dig <= 2; ++dig) {
    // The shovel stays held over the sand while the 1.2 s pass and is let go afterwards. The
    // second round carries it back to the same point.
    Carry("Shovel", pit);
    Advance(1.2s);
    Release();
    Settle();
    EXPECT_EQ(finds(), before + dig) << "dig " << dig;
  }
}

TEST_F(PlacedThingsTest, TheTreetopsTripodHoldsItsTelescopeAndNothingElse) {
  GoTo("Level_Treetop_Z2B3L1");
  LookAt("Tripod");
  const Ref<SceneObject> top = Find("Tripod/Top");
  const auto telescope = Item("Telescope");
  ASSERT_TRUE(telescope);
  EXPECT_TRUE(telescope->GetObject().IsChildOf(*top));

  const Vector2 onTop = top->GetPosition() + Vector2(0, 0.3f);
  // The telescope leaves first, so that the acorn is tried on an empty tripod and is not refused
  // for want of room. The acorn is then put aside before the telescope returns.
  Drop("Telescope", {-0.5f, -4.5f});
  EXPECT_FALSE(telescope->GetObject().IsChildOf(*top));
  Drop("Acorn", onTop);
  EXPECT_FALSE(Item("Acorn")->GetObject().IsChildOf(*top));
  Drop("Acorn", {-3, -4.5f});
  Drop("Telescope", onTop);
  EXPECT_TRUE(telescope->GetObject().IsChildOf(*top));
}

TEST_F(PlacedThingsTest, ACharacterGivenTheTelescopeLooksThroughIt) {
  Enter(R"({"name": "Kim", "from": "Level/LevelCharacter", "position": [0, -3.5],
            "components": {"LevelCharacter": {"_sceneCharacterId": 100000}}},
           {"name": "Telescope", "from": "Treetop/Telescope", "position": [3, -4.5]})");
  // Kim stands at y -3.5, so the telescope is let go at y -2.3, over the body.
  Drop("Telescope", Find("Kim")->GetPosition() + Vector2(0, 1.2f));
  EXPECT_EQ(Find<LevelCharacter>("Kim")->GetMySkeletonAnimation().GetCurrent(0)->GetName(),
            "CA/Telescope/Looking_Through_Telescope");
}

TEST_F(PlacedThingsTest, TheTreetopsFarTrunkFadesIntoTheSkyAndTheNearOneDoesNot) {
  GoTo("Level_Treetop_Z2B3L1");
  const Material& far = *Find<SpriteRenderer>("FarTrunk")->GetMaterial();
  EXPECT_EQ(far.GetShader(), Shader::VrelSprite);
  EXPECT_TRUE(far.Has(MaterialKeyword::VRELCOLOR_LERP));
  const Color haze = far.GetColor("_VrelColor");
  EXPECT_GT(haze.a, 0.2f) << "seen";
  EXPECT_LT(haze.a, 0.5f) << "still a trunk";
  EXPECT_NE(Find<SpriteRenderer>("Trunk")->GetMaterial()->GetShader(), Shader::VrelSprite);
}

TEST_F(PlacedThingsTest, TheTreetopsChickPopsOutOfHerEggCheepingAndTucksBackIn) {
  GoTo("Level_Treetop_Z2B3L1");
  LookAt("Chick");
  // Asks for the sprite anew at each call, since a tap swaps it.
  const auto look = [] { return Find<SpriteRenderer>("Chick")->GetSprite()->GetName(); };
  EXPECT_EQ(look(), "egg");
  // Clears away the sounds heard so far, so that the cheep found below comes from the tap.
  TakeSounds();
  TapAndWait("Chick");
  EXPECT_EQ(look(), "chick");
  EXPECT_THAT(TakeSounds(), Contains("Chick_Cheep"));
  TapAndWait("Chick");
  EXPECT_EQ(look(), "egg");
  EXPECT_THAT(TakeSounds(), Contains("Chick_Tuck"));
}

TEST_F(PlacedThingsTest, TheStationsMapOpensOutWholeThenFoldsBackPoseByPose) {
  GoTo("Level_TrainStation");
  LookAt("FoldingMap");
  const auto map = Find<LevelToggleableMap>("FoldingMap");
  EXPECT_EQ(map->GetCurrentIndex(), 2);
  TakeSounds();
  // The map starts folded at pose 2, so the first tap wraps round to 0 and opens it, and the next
  // two go through 1 and back to 2. Sounds are taken in each round, which keeps the first fold
  // from passing for the second, as both have the same name.
  for (const auto& [index, shape, sound] :
       {std::tuple{0, "FoldingMap/Open", "Map_Open"}, std::tuple{1, "FoldingMap/Half", "Map_Fold"},
        std::tuple{2, "FoldingMap/Folded", "Map_Fold"}}) {
    TapAndWait("FoldingMap");
    EXPECT_EQ(map->GetCurrentIndex(), index);
    EXPECT_TRUE(Find(shape)->IsActiveSelf()) << shape;
    EXPECT_THAT(TakeSounds(), Contains(sound)) << index;
  }
}

TEST_F(PlacedThingsTest, ThingsThatSoundAsTheyArePickedUp) {
  for (const auto& [scene, item, sound] : {std::tuple{"Level_Lake_Z2B2L1", "Skateboard", "Skateboard"},
                                           std::tuple{"Level_MiniBarbershop_Z1B5L1", "Scissors", "Level Scissors"}}) {
    GoTo(scene);
    LookAt(item);
    TakeSounds();
    // Carry() keeps hold of the item, so the sound is looked for before Release() and cannot be
    // that of a landing.
    Carry(item, Find(item)->GetPosition() + Vector2(0.5f, 1));
    Advance(0.2s);
    EXPECT_THAT(TakeSounds(), Contains(sound)) << item;
    Release();
    Settle();
  }
}

TEST_F(PlacedThingsTest, TheGirlsRoomsHandheldConsolesScreenSwitchesAtATapWithoutAHop) {
  GoTo("Level_GirlsRoom_Z1B1L2");
  LookAt("HandheldConsole");
  const Ref<SceneObject> screen = Find("HandheldConsole/Screen");
  const Vector2 at = Find("HandheldConsole")->GetPosition();
  EXPECT_FALSE(screen->IsActiveSelf());
  Tap("HandheldConsole");
  // After so few steps a hop would still be under way and show as a changed position.
  Step(3);
  EXPECT_TRUE(screen->IsActiveSelf());
  EXPECT_EQ(Find("HandheldConsole")->GetPosition(), at);
  TapAndWait("HandheldConsole");
  EXPECT_FALSE(screen->IsActiveSelf());
}

TEST_F(PlacedThingsTest, TheClinicsToiletFlushesAtATapOnItsBowl) {
  GoTo("Level_DoctorOffice_L17");
  LookAt("Toilet");
  const auto swirl = Find<ParticleSystem>("Toilet/Swirl");
  EXPECT_FALSE(swirl->IsPlaying());
  Tap("Toilet/Bowl");
  Step(2);
  EXPECT_TRUE(swirl->IsPlaying());
}

TEST_F(PlacedThingsTest, TheStationsBankNotesAreDollarBills) {
  GoTo("Level_TrainStation");
  int bills = 0;
  // Inactive notes count as well. The total of 2 also keeps the type check from passing on a scene
  // where no note is found.
  for (const Ref<LevelItem>& item : *LevelItem::LevelItemListIncludeInactive)
    if (item && item->GetName() == "BankNote") {
      EXPECT_TRUE(item.Is<LevelDollarBill>());
      ++bills;
    }
  EXPECT_EQ(bills, 2);
}

}  // namespace
}  // namespace game
