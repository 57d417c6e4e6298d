/*
 * Checks a food truck that brings two crates, drives away once both are taken off, and then
 * reveals the gate buttons. Its shutter and its flat tyre work on their own and are tested for
 * what a new visit remembers: an open shutter and a pumped tyre stay, while strokes of an
 * unfinished tyre are forgotten. Components are looked up again after Revisit, because it loads
 * the level anew.
 */
#include "engine/render/sprite_renderer.h"
#include "game/content/supermarket/level_food_truck.h"
#include "game/content/supermarket/sm_food_truck.h"
#include "support/level_test.h"

namespace game {
namespace {

using ::testing::Contains;

class FoodTruckTest : public testing_support::LevelTest {
 protected:
  void EnterWithTruck(std::string_view more = {}) {
    std::string objects = R"({"name": "Truck", "from": "Supermarket/FoodTruck", "position": [0, -2.75],
        "components": {"SMFoodTruck": {"_electricGateButtonsParent": "/Buttons"}}},
        {"name": "Buttons", "position": [-6, 0]})";
    if (!more.empty()) objects += fmt::format(", {}", more);
    Enter(objects);
  }
  static Ref<SceneObject> CrateOn(std::string_view place) {
    const Ref<SceneObject> area = Find(fmt::format("Truck/{}", place));
    // An empty place gives an empty reference, so a test can ask whether a crate is there.
    return area->GetChildCount() > 0 ? Ref<SceneObject>(area->GetChild(0)) : Ref<SceneObject>();
  }
  static float ShutterHeight() { return Find<SpriteRenderer>("Truck/Shutter")->GetSize().y; }
};

TEST_F(FoodTruckTest, EachPlaceOnTheTruckGetsAClosedCrateOfFiveGoods) {
  EnterWithTruck();
  for (const std::string_view place : {"RoofBack", "RoofFront"}) {
    const Ref<SceneObject> crate = CrateOn(place);
    ASSERT_TRUE(crate) << place;
    EXPECT_FALSE(Find(fmt::format("Truck/{}/Crate/Inside", place))->IsActiveSelf());
    // The goods already exist inside the closed crate; they are merely inactive with their parent.
    EXPECT_EQ(Find(fmt::format("Truck/{}/Crate/Inside", place))->GetChildCount(), SMFoodTruck::GOODS_PER_BOX);
  }
  EXPECT_FALSE(Find("Buttons")->IsActiveSelf());
}

TEST_F(FoodTruckTest, EmptiedItDrivesAwayAndTheGateButtonsAppear) {
  EnterWithTruck();
  const Ref<SceneObject> truck = Find("Truck");
  const Ref<SceneObject> back = CrateOn("RoofBack");
  // A name of its own, which stays while it is carried.
  back->SetName("BackCrate");
  CrateOn("RoofFront")->SetName("FrontCrate");
  Drop("BackCrate", {-6, -4});
  EXPECT_TRUE(truck);
  // Three seconds are longer than the truck needs to leave after the second crate, so one crate
  // left on the roof does keep it there.
  Advance(3s);
  EXPECT_TRUE(truck);
  LetGo("FrontCrate", {-8, -4});
  Advance(2.1s);
  // The reference turns false once the truck is gone from the level.
  EXPECT_FALSE(truck);
  EXPECT_TRUE(Find("Buttons")->IsActiveSelf());
  // What it brought stays behind; the next visit brings a truck with a new load.
  EXPECT_TRUE(back);
  Revisit();
  EXPECT_EQ(std::ranges::count_if(*LevelItem::LevelItemListIncludeInactive,
                                  [](const Ref<LevelItem>& item) { return item->GetName().ends_with("Crate"); }),
            4);
  EXPECT_TRUE(CrateOn("RoofBack"));
}

TEST_F(FoodTruckTest, TheShutterRollsUpAndDownAndIgnoresTapsOnTheWay) {
  EnterWithTruck();
  EXPECT_FLOAT_EQ(ShutterHeight(), LevelFoodTruckDoor::CLOSED_HEIGHT);
  EXPECT_TRUE(Find("Truck/Closed")->IsActiveSelf());
  TakeSounds();
  Tap("Truck/Shutter");
  EXPECT_THAT(TakeSounds(), Contains("FoodTruck_Trunk_Open"));
  EXPECT_FALSE(Find("Truck/Closed")->IsActiveSelf());
  Advance(1s);
  // Clicks while the shutter is still moving. Had the click counted, the shutter would not be open
  // when the 2.1 seconds are over.
  Find<LevelFoodTruckDoor>("Truck/Shutter")->OnPointerClick({});
  Advance(1.1s);
  EXPECT_TRUE(Find<LevelFoodTruckDoor>("Truck/Shutter")->IsOpen());
  EXPECT_FLOAT_EQ(ShutterHeight(), LevelFoodTruckDoor::OPEN_HEIGHT);
  EXPECT_TRUE(Find("Truck/Awning")->IsActiveSelf());

  Revisit();
  EXPECT_FLOAT_EQ(ShutterHeight(), LevelFoodTruckDoor::OPEN_HEIGHT);
  EXPECT_TRUE(Find("Truck/Awning")->IsActiveSelf());
}

TEST_F(FoodTruckTest, TheFlatTyreTakesThreeStrokesInOneVisit) {
  EnterWithTruck();
  const auto wheel = Find<LevelFoodTruckWheel>("Truck/RearWheel");
  // Finds the wheel on each call, so it also works after a new visit.
  const auto tyre = [] { return Find<SpriteRenderer>("Truck/RearWheel")->GetSprite()->GetName(); };
  const std::string flat = tyre();
  wheel->OnPumped();
  wheel->OnPumped();
  Advance(1s);
  EXPECT_EQ(tyre(), flat);
  // The two strokes so far are lost here. Were they kept, the next one would be the third and
  // change the sprite.
  Revisit();
  Find<LevelFoodTruckWheel>("Truck/RearWheel")->OnPumped();
  EXPECT_EQ(tyre(), flat);
  Find<LevelFoodTruckWheel>("Truck/RearWheel")->OnPumped();
  Find<LevelFoodTruckWheel>("Truck/RearWheel")->OnPumped();
  EXPECT_NE(tyre(), flat);
  Revisit();
  EXPECT_TRUE(Find<LevelFoodTruckWheel>("Truck/RearWheel")->IsPumped());
  EXPECT_NE(tyre(), flat);
}

}  // namespace
}  // namespace game
