/*
 * Checks three furniture props, each in a level written inline for it: a milk tap, a makeup table
 * and a tripod. The first two switch linked child objects on and off with a tap, and the third
 * accepts or refuses items dropped on it. The linked parts start switched off in the JSON, so any
 * later change comes from the prop.
 */
#include "engine/particles/particle_system.h"
#include "game/behaviours/drinks/level_drink_dispenser_liquid.h"
#include "game/content/props/level_cookie_machine_milk.h"
#include "support/level_test.h"

namespace game {
namespace {

class PropsTest : public testing_support::LevelTest {};

// The first tap turns on both the stream and the drops. The level data says both are off, so
// finding the milk on after Revisit shows that the saved state was applied to the tap and to its
// stream. The second tap turns it off again.
TEST_F(PropsTest, AMilkTapPoursAtATapAndIsFoundPouring) {
  Enter(R"({"name": "Milk", "from": "Furniture/Fixed", "sprite": "items/garden/loaf", "position": [0, -1], "shape": {},
            "components": {"PDSceneObject": {}, "LevelCookieMachineMilk": {"_drinkDispenserLiquid": "Stream", "_particleSystem": "Drops"}},
            "children": [
              {"name": "Stream", "position": [0, -1], "shape": {"box": [0.4, 1]}, "components": {"LevelDrinkDispenserLiquid": {"_enabled": false}}},
              {"name": "Drops", "components": {"ParticleSystem": {"_emissionEnabled": false}}, "particles": {"loop": true, "rate": 10}}]})");
  Tap("Milk");
  EXPECT_TRUE(Find<LevelDrinkDispenserLiquid>("Milk/Stream")->IsEnabled());
  EXPECT_TRUE(Find<ParticleSystem>("Milk/Drops")->IsEmissionEnabled());
  Revisit();
  EXPECT_TRUE(Find<LevelCookieMachineMilk>("Milk")->IsOn());
  EXPECT_TRUE(Find<LevelDrinkDispenserLiquid>("Milk/Stream")->IsEnabled());
  Tap("Milk");
  EXPECT_FALSE(Find<ParticleSystem>("Milk/Drops")->IsEmissionEnabled());
}

// Lights and side shelf follow the box's open state in both directions. IsActiveSelf reads the
// child's own flag, which is the one set to false in the JSON.
TEST_F(PropsTest, AnOpenMakeupTableShowsItsLightsAndShelves) {
  Enter(R"({"name": "Table", "from": "Items/Box", "sprite": "places/storage/cool_box/closed", "position": [0, -3.5],
            "components": {"LevelMakeupTable": {"replaces": "LevelBoxItem", "_closedSprite": "places/storage/cool_box/closed",
                                                "_openedSprite": "places/storage/cool_box/open", "_lights": "Lights",
                                                "_sideContainerAreas": ["Side"]}},
            "children": [{"name": "Lights", "active": false},
                         {"name": "Side", "from": "Level/Areas/Container", "active": false, "position": [1, 0.5], "shape": {"box": [0.5, 0.3]}}]})");
  Tap("Table");
  // Opening and closing are allowed to take time, so the children are read only after things have
  // settled.
  Settle();
  EXPECT_TRUE(Find("Table/Lights")->IsActiveSelf());
  EXPECT_TRUE(Find("Table/Side")->IsActiveSelf());
  Tap("Table");
  Settle();
  EXPECT_FALSE(Find("Table/Lights")->IsActiveSelf());
  EXPECT_FALSE(Find("Table/Side")->IsActiveSelf());
}

// The area lies 1.5 above the tripod at -3, so its centre is at -1.5 and a box 0.4 high reaches up
// to -1.3. A drop at -1.4 therefore falls inside it.
TEST_F(PropsTest, ATripodTakesOneTelescopeAndNothingElse) {
  Enter(R"({"name": "Tripod", "from": "Furniture/Fixed", "position": [0, -3], "children": [
              {"name": "Top", "position": [0, 1.5], "shape": {"box": [1, 0.4]},
               "components": {"PDSceneObject": {}, "LevelTripodTelescopeArea": {"_maxItemsWidth": 2}}}]},
           {"name": "Scope", "from": "Items/Item", "sprite": "items/garden/log", "position": [-4, -4],
            "components": {"LevelTelescope": {"replaces": "LevelItem"}}},
           {"name": "Spare", "from": "Items/Item", "sprite": "items/garden/log", "position": [-6, -4],
            "components": {"LevelTelescope": {"replaces": "LevelItem"}}},
           {"from": "Garden/Acorn", "position": [4, -4]})");
  // The acorn goes first, while the place is still empty, so its refusal is due to what it is and
  // not to lack of room.
  Drop("Acorn", {0, -1.4f});
  EXPECT_NE(Find("Acorn")->GetParent(), Find("Tripod/Top"));
  Drop("Scope", {0, -1.4f});
  EXPECT_EQ(Find("Scope")->GetParent(), Find("Tripod/Top"));
  // The spare is the same kind and size as the telescope just accepted. Only the occupied place
  // can turn it away, so this drop has to come last.
  Drop("Spare", {0, -1.4f});
  EXPECT_NE(Find("Spare")->GetParent(), Find("Tripod/Top"));
}

}  // namespace
}  // namespace game
