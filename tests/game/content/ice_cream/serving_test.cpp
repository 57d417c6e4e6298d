/*
 * Follows scoops and cones from what gives them out to where they end up: a tub of one flavour, a
 * cup, a cone holder and a soft serve machine. Spawned lists what a given spawner has made, with
 * the newest taken from the back, and the tests check number, parent and colour. IsEdible asks
 * whether the eatable handler is present, which shows a cup gaining and losing it as scoops come
 * and go. SoftServeTest enters its scene in SetUp, and the last test asks drop areas directly what
 * they would take.
 */
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/behaviours/food/level_eatable_item_handler.h"
#include "game/behaviours/level_effect_color_handler.h"
#include "game/behaviours/spawners/level_spawner.h"
#include "game/content/ice_cream/level_ice_cream_drop_areas.h"
#include "game/content/ice_cream/level_ice_cream_machine.h"
#include "support/level_test.h"

namespace game {
namespace {

using namespace std::chrono_literals;

// The object must have a renderer with a sprite, as neither is checked here.
std::string Look(const SceneObject& object) {
  const std::string& name = object.GetComponent<SpriteRenderer>()->GetSprite()->GetName();
  return name.substr(name.rfind('/') + 1);
}

class ServingTest : public testing_support::LevelTest {
 protected:
  static std::vector<Ref<LevelSpawn>> Spawned(std::string_view spawner) {
    return Find<LevelSpawner>(spawner)->GetInstances();
  }
  static bool IsEdible(std::string_view path) { return Find(path)->HasComponent<LevelEatableItemHandler>(); }
};

TEST_F(ServingTest, ATubOfOneFlavourHandsOutScoopsOfItByTapAndByDragKeepingTwenty) {
  Enter(R"({"name": "Mint", "from": "IceCream/Flavours/Mint", "position": [0, -2.6]})");
  Tap("Mint");
  Settle();
  ASSERT_EQ(Spawned("Mint").size(), 1u);
  // Held until the end of the test, where it turns false once this oldest scoop has been removed.
  const Ref<SceneObject> first = Spawned("Mint").front()->GetObject();
  EXPECT_EQ(Look(*first), "Mint");
  EXPECT_EQ(first->GetComponent<LevelEffectColorHandler>()->GetColor(), *Color::FromHex("#8fdcc2"));

  // A drag pulls one out under the finger, and a tap meanwhile makes none.
  Press("Mint");
  Move(Target::InWorld({2, -1}), 0, 20);
  ASSERT_EQ(Spawned("Mint").size(), 2u);
  const Ref<LevelItem> dragged = Spawned("Mint").back()->GetComponent<LevelItem>();
  EXPECT_TRUE(dragged->IsDragging());
  Tap("Mint", 1);
  EXPECT_EQ(Spawned("Mint").size(), 2u);
  Release();
  Settle();
  EXPECT_FALSE(dragged->IsDragging());
  EXPECT_GT(dragged->GetObject().GetPosition().x, 1);

  // Two scoops exist already, so 19 more make 21, one over the limit: the first goes and 20 stay.
  for (int scoop = 0; scoop < 19; ++scoop) Tap("Mint");
  Settle();
  EXPECT_EQ(Spawned("Mint").size(), 20u);
  EXPECT_FALSE(first);
}

TEST_F(ServingTest, ACupIsEatenFromWhileAnyScoopIsInIt) {
  Enter(R"({"from": "Furniture/DiningTable", "position": [0, -2.6], "children": [{"name": "Surface", "children": [
              {"name": "Cup", "from": "IceCream/Cup", "children": [{"name": "Inside", "children": [
                {"name": "Lemon", "from": "IceCream/Scoop", "position": [-0.15, 0]}]}]}]}]},
           {"name": "Berry", "from": "IceCream/Scoop", "position": [4, -3.5]},
           {"name": "EmptyCup", "from": "IceCream/Cup", "position": [-5, -3.5], "components": {"LevelEatableItemHandler": {}}})");
  EXPECT_TRUE(IsEdible("Cup"));
  // The scene gives this cup the handler, but it holds no scoop, so the handler must have been
  // taken away.
  EXPECT_FALSE(IsEdible("EmptyCup"));
  // The second scoop sits on the first.
  Drop("Berry", Find("Lemon/Top")->GetPosition());
  ASSERT_EQ(Find("Berry")->GetParent(), Find("Lemon/Top"));
  // Berry leaves but Lemon is still inside, so the cup can still be eaten from.
  Drop("Berry", {4, kFloorY});
  EXPECT_TRUE(IsEdible("Cup"));
  Drop("Berry", Find("Lemon/Top")->GetPosition());
  // Berry is a child of Lemon's Top and goes along with it, so this one move empties the cup.
  Drop("Lemon", {6, kFloorY});
  EXPECT_FALSE(IsEdible("Cup"));
  Drop("Lemon", Find("Cup/Inside")->GetPosition());
  EXPECT_TRUE(IsEdible("Cup"));
  Revisit();
  EXPECT_TRUE(IsEdible("Cup"));
  EXPECT_FALSE(IsEdible("EmptyCup"));
}

TEST_F(ServingTest, TakingTheLastConeStacksTwoNewOnesInTheHolder) {
  Enter(R"({"from": "IceCream/ConeHolder", "position": [0, -2.6], "children": [{"name": "Slot", "children": [
              {"name": "Bottom", "from": "IceCream/Cone", "children": [{"name": "Top", "children": [
                {"name": "Upper", "from": "IceCream/Cone", "position": [0, -0.285]}]}]}]}]})");
  TakeSounds();
  Drop("Upper", {4, kFloorY});
  // Bottom is still in the slot, so taking the upper cone brings no new ones.
  EXPECT_TRUE(Spawned("ConeHolder").empty());
  Drop("Bottom", {-4, kFloorY});
  Settle();
  const auto cones = Spawned("ConeHolder");
  ASSERT_EQ(cones.size(), 2u);
  // The first new cone stands in the slot and the second in the first one's Top, the same nesting
  // as in the scene above.
  EXPECT_EQ(cones[0]->GetObject().GetParent(), Find("ConeHolder/Slot"));
  EXPECT_EQ(cones[1]->GetObject().GetParent(), cones[0]->GetObject().Find("Top"));
  // Cones sit inside each other, so the upper one lies CONE_DEPTH below the Top that holds it.
  EXPECT_NEAR(cones[1]->GetObject().GetPosition().y,
              cones[0]->GetObject().Find("Top")->GetPosition().y - LevelIceCreamConeDropArea::CONE_DEPTH, 0.01f);
  // One pop for each new cone, counted since the list was emptied before the drops.
  EXPECT_EQ(std::ranges::count(TakeSounds(), "Spawn_Pop"), 2);
}

class SoftServeTest : public ServingTest {
 protected:
  void SetUp() override {
    ServingTest::SetUp();
    Enter(R"({"name": "SoftServe", "from": "IceCream/SoftServeMachine", "position": [0, -2.6]},
             {"name": "Cone", "from": "IceCream/Cone", "position": [4, -3.5]})");
  }
  // The colours a scoop from the machine may have. The tests ask only that it is one of them, so
  // they hold whichever comes out.
  static std::vector<Color> Colors() {
    std::vector<Color> colors;
    for (const char* hex : {"#f7a8b8", "#fff6e5", "#8a5a44", "#8fdcc2", "#b49be3", "#ffd166"}) {
      colors.push_back(*Color::FromHex(hex));
    }
    return colors;
  }
};

TEST_F(SoftServeTest, ATapFillsTheEmptyConeInTheSlotOnceAndOtherwiseTheTray) {
  Drop("Cone", Find("SoftServe/ConeSlot")->GetPosition());
  Tap("SoftServe");
  Settle();
  ASSERT_EQ(Find("Cone/Top")->GetChildCount(), 1);
  // The machine is tapped, but its nozzle is the spawner that keeps the list of scoops.
  const Ref<SceneObject> scoop = Spawned("SoftServe/Nozzle").front()->GetObject();
  EXPECT_EQ(scoop->GetParent(), Find("Cone/Top"));
  EXPECT_THAT(Colors(), testing::Contains(scoop->GetComponent<LevelEffectColorHandler>()->GetColor()));
  // The cone in the slot has its scoop now, so this tap makes nothing, neither on the cone nor on
  // the tray.
  Tap("SoftServe");
  Settle();
  EXPECT_EQ(Spawned("SoftServe/Nozzle").size(), 1u);

  Drop("Cone", {4, kFloorY});
  Tap("SoftServe");
  Settle();
  ASSERT_EQ(Spawned("SoftServe/Nozzle").size(), 2u);
  const Ref<SceneObject> onTray = Spawned("SoftServe/Nozzle").back()->GetObject();
  EXPECT_EQ(onTray->GetParent(), Find("SoftServe/Tray"));
  EXPECT_THAT(Colors(), testing::Contains(onTray->GetComponent<LevelEffectColorHandler>()->GetColor()));
}

TEST_F(SoftServeTest, AScoopWhoseColourWasNeverSetKeepsTheTemplatesOwn) {
  // Calls the nozzle's spawner directly instead of tapping the machine, so no colour is set on the
  // scoop and it stays white.
  Find<LevelIceCreamSpawner>("SoftServe/Nozzle")->SpawnOnClick();
  Settle();
  const Ref<SceneObject> scoop = Spawned("SoftServe/Nozzle").front()->GetObject();
  EXPECT_EQ(scoop->GetComponent<LevelEffectColorHandler>()->GetColor(), Color::White());
}

TEST_F(ServingTest, ConeAndPopcornCupAreasTakeTheirOwnKindAsWellAsFood) {
  Enter(R"({"name": "Cone", "from": "IceCream/Cone", "position": [0, -3.5]},
           {"name": "Popcorn", "from": "Items/Item", "sprite": "items/garden/marshmallow", "position": [3, -3.5],
            "components": {"LevelTagHandler": {"_tags": ["PopcornCup"]}}},
           {"name": "Golden", "from": "IceCream/Cone", "position": [6, -3.5],
            "components": {"LevelTagHandler": {"_tags": ["SpecialIceCreamCone"]}}},
           {"from": "Furniture/Fixed", "position": [-5, -2.6], "children": [{"name": "Holder", "shape": {"box": [1, 0.3]},
            "components": {"LevelPopcornCupDropArea": {}, "PDSceneObject": {}}}]})");
  LevelItem& golden = *Item("Golden");
  // Golden comes from the same template as Cone, so its tag is what keeps it out, while a scoop is
  // taken as food.
  EXPECT_FALSE(Find<LevelIceCreamConeDropArea>("Cone/Top")->CanConsumeItem(golden));
  EXPECT_TRUE(Find<LevelIceCreamConeDropArea>("Cone/Top")->CanConsumeItem(SpawnItem("IceCream/Scoop", {8, -3.5})));

  LevelPopcornCupDropArea& holder = *Find<LevelPopcornCupDropArea>("Holder");
  EXPECT_TRUE(holder.CanConsumeItem(*Item("Popcorn")));
  // The place passed in is the origin, yet the answer is the holder's own place plus CUP_OFFSET: a
  // cup has one fixed spot, wherever it is dropped from.
  EXPECT_EQ(holder.GetProperPositionToDropOnFromPosition({}, *Item("Popcorn")),
            Vector2(-5, -2.6f) + LevelPopcornCupDropArea::CUP_OFFSET);
  Drop("Popcorn", {-5, -2.6f});
  EXPECT_EQ(Find("Popcorn")->GetParent(), Find("Holder"));
  EXPECT_FALSE(holder.CanConsumeItem(golden));
}

}  // namespace
}  // namespace game
