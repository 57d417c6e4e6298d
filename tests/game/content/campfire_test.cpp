/*
 * Drives a campfire level through simulated touches and checks what burns, what cooks and what is
 * remembered. Tests enter a scene built from JSON, carry or drop items with the pointer, let game
 * time pass, and then read sizes, parents, lights and particles of objects found by path. Order
 * matters: a log goes on before food can cook over the flames, and a carried item is let go before
 * the next is picked up. Revisit shows which state outlasts leaving the level.
 */
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/behaviours/food/level_cookable_item_handler.h"
#include "game/content/campfire/level_campfire_fire_spine.h"
#include "game/content/campfire/level_cooking_stick.h"
#include "game/content/campfire/level_fire_extinguisher.h"
#include "game/content/campfire/level_stick_cookable.h"
#include "game/core/camera/game_camera.h"
#include "game/core/light/light_source.h"
#include "support/level_test.h"

namespace game {
namespace {

using namespace std::chrono_literals;

class CampfireTest : public testing_support::LevelTest {
 protected:
  static constexpr Vector2 kWood{0, -3.7f};

  /// The campfire stands at 0, -4, with four logs to the left of it and a stick to the right.
  void EnterWith(std::string_view more = {}) {
    std::string objects = R"({"from": "Furniture/Campfire", "position": [0, -4]},
      {"name": "Stick", "from": "Campfire/CookingStick", "position": [5, -4], "children": [
        {"name": "Tip", "children": [{"from": "Garden/Marshmallow"}]}]})";
    // Sets the logs 1.5 apart: Log1 at -9 + 1.5 = -7.5, then -6 and -4.5, and Log4 at -3.
    for (int log = 1; log <= 4; ++log)
      objects += fmt::format(R"(, {{"name": "Log{}", "from": "Campfire/Firewood", "position": [{}, -4]}})", log,
                             -9 + log * 1.5f);
    // The comma is added here, so callers pass bare JSON objects, and an empty argument adds
    // nothing that would break the list.
    if (!more.empty()) objects += fmt::format(", {}", more);
    Enter(objects);
  }
  static LevelCampfireFireSpine& Fire() { return *Find<LevelCampfireFireSpine>("Campfire/Fire"); }
  static float Size() { return Find("Campfire/Fire")->GetLocalScale().x; }
  static LevelStickCookable& Marshmallow() { return *Find<LevelStickCookable>("Marshmallow"); }
  static bool IsCooked() { return Find<LevelCookableItemHandler>("Marshmallow")->IsCooked(); }
  static std::string Look() { return Find<SpriteRenderer>("Marshmallow")->GetSprite()->GetName(); }
  /// Where the stick's origin is while its tip is in the flames.
  static Vector2 OverTheFire() { return Vector2(-1.02f, -3.3f); }
  /// Carries the stick to the fire, and returns as its tip enters the flames.
  void HoldOverFire() {
    // The first carry stops 4 units to the right of the fire, so the tip enters the flames during
    // the second move. The wait ends at the first smoke, which is the zero point for the cooking
    // times in the tests. It needs a lit fire and food on the tip, so callers drop a log first.
    Carry("Stick", OverTheFire() + Vector2(4, 0));
    MoveStick(OverTheFire());
    ASSERT_TRUE(AdvanceUntil([] { return Find<ParticleSystem>("Stick/Smoke")->IsEmissionEnabled(); }, 1s));
  }
  void MoveStick(Vector2 to) {
    // The pointer holds the stick away from its origin, so the target is shifted by that offset
    // before it becomes a screen position. With the pointer at (5.2, -3.8) and the origin at (5,
    // -4), moving to (-1.02, -3.3) sends the pointer to (-0.82, -3.1).
    const Ref<LevelItem> stick = Item("Stick");
    Move(GameCamera::Current->GetCamera().WorldToScreen(stick->GetPointerPosition() + to -
                                                        stick->GetObject().GetPosition()));
  }
  /// Lets go of what is being carried.
  void PutDown(std::string_view path, Vector2 at) {
    CarryOn(path, at);
    Release();
    Settle();
  }
};

TEST_F(CampfireTest, EachOfTheFirstThreeLogsGrowsTheFireAndTheSizeIsSaved) {
  EnterWith();
  EXPECT_EQ(Size(), 0);
  EXPECT_FALSE(Find("Campfire/Heat")->IsActiveSelf());
  EXPECT_FALSE(Find<LightSource>("Campfire/Light")->IsEnabled());

  for (const auto [log, size] : {std::pair{"Log1", 0.5f}, {"Log2", 0.75f}, {"Log3", 1.0f}, {"Log4", 1.0f}}) {
    Drop(log, kWood);
    // Stops the test if the log missed the wood, so that a wrong size below cannot come from a bad
    // drop.
    ASSERT_EQ(Find(log)->GetParent(), Find("Campfire/Wood")) << log;
    Advance(0.5s);
    EXPECT_FLOAT_EQ(Size(), size) << log;
  }
  EXPECT_EQ(Fire().GetFireSizeType(), FireCampFireSizeType::Large);
  EXPECT_TRUE(Find("Campfire/Heat")->IsActiveSelf());
  EXPECT_TRUE(Find<ParticleSystem>("Campfire/Fire/Sparks")->IsEmissionEnabled());
  // A missing record becomes an empty string, which then fails the match. Large is stored as the
  // number 3.
  EXPECT_THAT(Fire().GetPersistentData()["LevelFireCampFirePD"].value_or(""),
              ::testing::HasSubstr(R"("fireSizeType":3)"));

  Revisit();
  EXPECT_FLOAT_EQ(Size(), 1);
  EXPECT_TRUE(Find("Campfire/Heat")->IsActiveSelf());
  EXPECT_TRUE(Find<LightSource>("Campfire/Light")->IsEnabled());
}

TEST_F(CampfireTest, WoodChoppedByTheAxeFeedsTheFire) {
  Enter(R"({"from": "Furniture/Campfire", "position": [0, -4]},
    {"name": "Log", "from": "Camping/Log", "position": [-5, -4]},
    {"name": "Branch", "from": "Camping/Branch", "position": [-3, -4]})");
  for (const auto [wood, size] : {std::pair{"Log", 0.5f}, {"Branch", 0.75f}}) {
    Drop(wood, kWood);
    ASSERT_EQ(Find(wood)->GetParent(), Find("Campfire/Wood")) << wood;
    Advance(0.5s);
    EXPECT_FLOAT_EQ(Size(), size) << wood;
  }
}

TEST_F(CampfireTest, TakingWoodAwayShrinksTheFireAndTheGlowLastsUntilItHasGone) {
  EnterWith();
  Drop("Log1", kWood);
  Drop("Log2", kWood);
  Drop("Log2", {-6, -4});
  Advance(0.5s);
  EXPECT_FLOAT_EQ(Size(), 0.5f);

  // Calls the animation directly, so Log1 stays in the wood while the fire shrinks. At 0.25 s the
  // flames still show and the light is on, though the heat is already off; by 0.55 s flames and
  // light are both gone.
  Fire().Animate(0);
  Advance(0.25s);
  EXPECT_GT(Size(), 0);
  EXPECT_TRUE(Find<LightSource>("Campfire/Light")->IsEnabled());
  EXPECT_FALSE(Find("Campfire/Heat")->IsActiveSelf());
  Advance(0.3s);
  EXPECT_EQ(Size(), 0);
  EXPECT_FALSE(Find<LightSource>("Campfire/Light")->IsEnabled());
  // One log is all that lies there now.
  Drop("Log2", kWood);
  Advance(0.5s);
  // Log1 never left, so Log2 makes two: the size follows from the logs lying there, not from the
  // size before.
  EXPECT_EQ(Fire().GetFireSizeType(), FireCampFireSizeType::Medium);
}

TEST_F(CampfireTest, AMarshmallowOverTheFireIsCookedAtTwoSecondsAndBurntAtFour) {
  EnterWith();
  for (const char* log : {"Log1", "Log2", "Log3"}) Drop(log, kWood);
  HoldOverFire();
  // Counted from the first smoke, the food is raw at 1.9 s, cooked at 2.1 s and burnt at 4.1 s.
  Advance(1.9s);
  EXPECT_FALSE(IsCooked());
  Advance(0.2s);
  EXPECT_TRUE(IsCooked());
  EXPECT_TRUE(Find<ParticleSystem>("Stick/Smoke")->IsEmissionEnabled());
  EXPECT_FALSE(Marshmallow().IsBurned());
  Advance(2s);
  EXPECT_TRUE(Marshmallow().IsBurned());
  EXPECT_EQ(Look(), "marshmallow_burnt");

  PutDown("Stick", {5, -4});
  EXPECT_FALSE(Find<ParticleSystem>("Stick/Smoke")->IsEmissionEnabled());
  Revisit();
  EXPECT_TRUE(Marshmallow().IsBurned());
  EXPECT_EQ(Look(), "marshmallow_burnt");
  EXPECT_EQ(Find<LevelCookingStick>("Stick")->CurrentCookableItem, Find<LevelStickCookable>("Marshmallow"));
}

TEST_F(CampfireTest, TakenOutOfTheFlamesFoodKeepsWhatItReachedAndStartsAfreshWhenItGoesBack) {
  EnterWith();
  Drop("Log1", kWood);
  HoldOverFire();
  // Three seconds cook the food and leave one second towards burning. That second is lost outside
  // the flames: once back, 1.9 s is not enough, though 3 + 1.9 is more than 4, and burning takes
  // two full seconds again.
  Advance(3s);
  CarryOn("Stick", {5, -3});
  Advance(3s);
  EXPECT_TRUE(IsCooked());
  EXPECT_FALSE(Marshmallow().IsBurned());
  MoveStick(OverTheFire());
  ASSERT_TRUE(AdvanceUntil([] { return Find<ParticleSystem>("Stick/Smoke")->IsEmissionEnabled(); }, 1s));
  Advance(1.9s);
  EXPECT_FALSE(Marshmallow().IsBurned());
  Advance(0.2s);
  EXPECT_TRUE(Marshmallow().IsBurned());
}

TEST_F(CampfireTest, AnEmptyStickOrAnUnlitFireCooksNothing) {
  EnterWith(R"({"name": "Empty", "from": "Campfire/CookingStick", "position": [5, -3]})");
  Carry("Stick", OverTheFire());
  Advance(3s);
  EXPECT_FALSE(IsCooked());
  PutDown("Stick", {5, -4});

  Drop("Log1", kWood);
  Carry("Empty", OverTheFire());
  Advance(0.5s);
  EXPECT_FALSE(Find<ParticleSystem>("Empty/Smoke")->IsEmissionEnabled());
}

TEST_F(CampfireTest, OnlyStickFoodGoesOnTheTip) {
  EnterWith(R"({"name": "Bare", "from": "Campfire/CookingStick", "position": [5, -3]},
               {"from": "Food/Sausage", "position": [-6, -3]}, {"from": "Garden/Apple", "position": [-7, -3]})");
  const Vector2 tip = Find("Bare/Tip")->GetPosition();
  Drop("Apple", tip + Vector2(0, 0.2f));
  EXPECT_NE(Find("Apple")->GetParent(), Find("Bare/Tip"));
  Drop("Apple", {-7, -4});
  Drop("Sausage", tip + Vector2(0, 0.2f));
  ASSERT_EQ(Find("Sausage")->GetParent(), Find("Bare/Tip"));
  EXPECT_EQ(Find<LevelCookingStick>("Bare")->CurrentCookableItem, Find<LevelStickCookable>("Sausage"));

  Drop("Sausage", {-6, -4});
  EXPECT_FALSE(Find<LevelCookingStick>("Bare")->CurrentCookableItem);
}

TEST_F(CampfireTest, FoodOnATiltedStickTakesTheSticksAngle) {
  EnterWith(R"({"name": "Tilted", "from": "Campfire/CookingStick", "position": [5, -3], "rotation": 25},
               {"from": "Food/Sausage", "position": [-6, -3]})");
  const float tilt = Find("Tilted")->GetRotation();
  // Guards the test itself: on a nearly level stick the comparisons below would pass without the
  // food turning.
  ASSERT_GT(std::abs(tilt), 5);
  // The offset is given in the tip's own axes, because the tip leans with the stick.
  Drop("Sausage", Find("Tilted/Tip")->TransformPoint({0, 0.2f}));
  ASSERT_EQ(Find("Sausage")->GetParent(), Find("Tilted/Tip"));
  Advance(0.5s);
  EXPECT_NEAR(DeltaAngle(tilt, Find("Sausage")->GetRotation()), 0, 0.1f);
  Revisit();
  EXPECT_NEAR(DeltaAngle(tilt, Find("Sausage")->GetRotation()), 0, 0.1f);
}

TEST_F(CampfireTest, TheExtinguisherPutsTheFireOutOnlyWhileItSpraysAndTheWoodRelightsIt) {
  EnterWith(R"({"from": "Campfire/Extinguisher", "position": [7, -4]})");
  for (const char* log : {"Log1", "Log2", "Log3"}) Drop(log, kWood);
  Carry("Extinguisher", {-0.9f, -3.6f});
  EXPECT_TRUE(Fire().IsFireOn());
  PutDown("Extinguisher", {7, -4});

  Tap("Extinguisher");
  EXPECT_TRUE(Find<ParticleSystem>("Extinguisher/Spray")->IsEmissionEnabled());
  Carry("Extinguisher", {-0.9f, -3.6f});
  EXPECT_FALSE(Fire().IsFireOn());
  PutDown("Extinguisher", {7, -4});
  Advance(0.5s);
  EXPECT_EQ(Size(), 0);

  // Three logs still lie there with the fire out. Taking one away makes the fire look at its wood
  // again, and the two that are left light it at Medium.
  Drop("Log3", {-6, -4});
  Advance(0.5s);
  EXPECT_EQ(Fire().GetFireSizeType(), FireCampFireSizeType::Medium);
  Revisit();
  EXPECT_TRUE(Find<LevelFireExtinguisher>("Extinguisher")->IsOn());
  EXPECT_TRUE(Find<ParticleSystem>("Extinguisher/Spray")->IsEmissionEnabled());
}

TEST_F(CampfireTest, APanOnTheGrateFriesWhileTheFireBurns) {
  EnterWith(R"({"from": "Kitchen/Pan", "position": [-6, -4]}, {"from": "Food/Steak", "position": [7, -4]})");
  Drop("Pan", {0, -3.1f});
  ASSERT_EQ(Find("Pan")->GetParent(), Find("Campfire/Grate/Hob"));
  Drop("Steak", Find("Pan/Inside")->GetPosition() + Vector2(0, 0.2f));
  Advance(2s);
  EXPECT_FALSE(Find<LevelCookableItemHandler>("Steak")->IsCooked());
  Drop("Log1", kWood);
  EXPECT_TRUE(Find<ParticleSystem>("Pan/Sizzle")->IsEmissionEnabled());
  // Puts out the heat area directly. The sizzle has to end with the call, as no time is advanced
  // before the check.
  Find<LevelCampfireFireArea>("Campfire/Heat")->Extinguish();
  EXPECT_FALSE(Find<ParticleSystem>("Pan/Sizzle")->IsEmissionEnabled());
}

TEST_F(CampfireTest, AFireSizeIsClampedToLargeAndACountBelowZeroIsLarge) {
  EnterWith();
  // The return value tells whether the size changed: 0 matches the unlit start, 7 is cut down to
  // Large, -1 leaves Large as it is, and 1 brings it down to Small.
  EXPECT_FALSE(Fire().UpdateFireSizeTypeIfNeeded(0));
  EXPECT_TRUE(Fire().UpdateFireSizeTypeIfNeeded(7));
  EXPECT_EQ(Fire().GetFireSizeType(), FireCampFireSizeType::Large);
  EXPECT_FALSE(Fire().UpdateFireSizeTypeIfNeeded(-1));
  EXPECT_TRUE(Fire().UpdateFireSizeTypeIfNeeded(1));
  EXPECT_EQ(Fire().GetFireSizeType(), FireCampFireSizeType::Small);
}

}  // namespace
}  // namespace game
