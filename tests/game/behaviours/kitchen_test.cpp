/*
 * Plays through filling, pouring, cooking, combining and eating, and through the poses of pets,
 * with time advanced to just before and just after the moment something should happen. The fixture
 * adds a diner to the scene on request, feeds her by letting food go below her mouth, and offers
 * short lookups for cups, food, particles and poses. Those lookups search by name on each call, so
 * they also work after a revisit, while a kept Ref is used to see that an item has been destroyed.
 * Food and drink are moved by Drop, LetGo or Carry, depending on whether they should land, still
 * be falling or stay in the hand.
 */
#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton.h"
#include "game/animations/level_ca_handler_base.h"
#include "game/behaviours/animals/level_animal.h"
#include "game/behaviours/crafting/level_recipe_item_handler.h"
#include "game/behaviours/drinks/level_drinkable_with_fill_item_handler.h"
#include "game/behaviours/food/level_cookable_item_handler.h"
#include "game/core/persistence/pd_prefab.h"
#include "game/level/characters/level_character.h"
#include "game/level/scene_data/level_recipes.h"
#include "garden_test.h"
#include "support/test_acts.h"

namespace game {
namespace {

using namespace std::chrono_literals;

class KitchenTest : public testing_support::GardenTest {
 protected:
  // Appends the diner after a comma, so the objects passed in must not be empty. Her name is what
  // Serve looks for.
  void EnterWithDiner(const std::string& objects) {
    Enter(objects + R"(, {"name": "Mia", "from": "Level/LevelCharacter", "position": [-5, -4],
                          "components": {"LevelCharacter": {"_sceneCharacterId": 100000}}})");
  }
  // Needs a scene entered with EnterWithDiner. It returns without waiting for the meal, so the
  // caller advances the time.
  void Serve(std::string_view item) {
    auto& mouth = Find<LevelCharacter>("Mia")->GetInteractionHandler().GetAreaByType(
        LevelCharacterInteractionHandler::AreaType::Mouth);
    LetGo(item, mouth.GetWorldPosition() - Vector2(0, 0.3f));
  }
  // Dereferences the result at once, so the cup must exist. Fetch it again after a Revisit instead
  // of keeping the reference.
  static LevelDrinkableWithFillItemHandler& Cup(std::string_view name) {
    return *Find<LevelDrinkableWithFillItemHandler>(name);
  }
  static bool IsCooked(std::string_view name) { return Find<LevelCookableItemHandler>(name)->IsCooked(); }
  static bool IsEmitting(std::string_view path) { return Find<ParticleSystem>(path)->IsEmissionEnabled(); }
  // Any particle system at or below the item counts as smoke, so this suits only food that has
  // none of its own.
  static bool IsSmoking(std::string_view name) {
    return static_cast<bool>(Find(name)->GetComponentInChildren<ParticleSystem>());
  }
  static std::string Pose(std::string_view pet) {
    return Find(pet)->GetComponentInChildren<Skeleton>()->GetCurrent(0)->GetAnimation()->GetName();
  }
};

TEST_F(KitchenTest, ADispenserFillsTwoCupsAndTheOneThatWasDrunkStaysEmpty) {
  EnterWithDiner(R"({"from": "Kitchen/JuiceMachine", "position": [2, -3.4]},
                    {"from": "Drinks/Glass", "position": [1.6, -3.5]}, {"from": "Household/BlueMug", "position": [2.4, -3.5]})");
  int filled = 0;
  for (const char* name : {"Glass", "BlueMug"})
    Cup(name).OnFillingTweenCompleteAction.Add(Cup(name), [&filled] { ++filled; });
  Tap("JuiceMachine");
  Advance(0.5s);
  // Brackets the filling time: neither cup is full after 0.5 s and both are after 0.65 s.
  EXPECT_EQ(filled, 0);
  Advance(0.15s);
  EXPECT_EQ(filled, 2);

  Tap("JuiceMachine");
  // The glass is carried off right after a second tap on the machine, then drunk. Neither that tap
  // nor the two seconds that follow may fill it again.
  Serve("Glass");
  Advance(2s);
  Revisit();
  EXPECT_FALSE(Cup("Glass").IsFull());
  EXPECT_TRUE(Cup("BlueMug").IsFull());
  EXPECT_EQ(Cup("BlueMug").GetLiquidColor(), Find<LevelDrinkDispenserLiquid>("JuiceMachine/Liquid")->GetColor());
}

TEST_F(KitchenTest, ATapFillsWhatPassesOnlyWhileItRunsAndIsFoundRunning) {
  Enter(R"({"from": "Kitchen/Tap", "position": [2, 0]}, {"from": "Drinks/Glass", "position": [-2, -3.5]})");
  Drop("Glass", {2, 0});
  EXPECT_FALSE(Cup("Glass").IsFull());
  Tap("Tap");
  // The splash is not there at the moment the tap is opened, but a tap found running after the
  // revisit has both stream and splash.
  EXPECT_FALSE(IsEmitting("Tap/Splash"));
  Revisit();
  EXPECT_TRUE(IsEmitting("Tap/Stream"));
  EXPECT_TRUE(IsEmitting("Tap/Splash"));
  // The glass is only held in the stream, not put down, and that is enough to fill it.
  Carry("Glass", {2, 0});
  EXPECT_TRUE(Cup("Glass").IsFull());
}

TEST_F(KitchenTest, ACupThatLandsByARunningJarFillsAndMilkDoesNotReplaceIt) {
  Enter(R"({"from": "Drinks/LemonadeJar", "position": [2, -2.3]}, {"from": "Drinks/Milk", "position": [5, -3.5]},
           {"from": "Drinks/Glass", "position": [1.15, 2]}, {"from": "Household/RedMug", "position": [-3, -3.5]})");
  Tap("LemonadeJar");
  // The glass was placed in mid-air at height 2 and falls only now, so it lands beside a jar that
  // is already running.
  Item("Glass")->PerformBasicDrop();
  Settle();
  ASSERT_TRUE(Cup("Glass").IsFull());
  const Color lemonade = Cup("Glass").GetLiquidColor();
  Carry("Milk", Find("Glass")->GetPosition() + Vector2(0.9f, 0.8f));
  // Holds the milk at the same offset as over the glass: the mug at (-3, -3.5) plus (0.9, 0.8)
  // gives (-2.1, -2.7). The mug filling up shows that the milk does pour from there, so the glass
  // kept its lemonade because it was full.
  CarryOn("Milk", {-2.1f, -2.7f});
  EXPECT_EQ(Cup("Glass").GetLiquidColor(), lemonade);
  EXPECT_TRUE(Cup("RedMug").IsFull());
}

TEST_F(KitchenTest, AJugTipsOverEmptyCupsAndFillsThree) {
  Enter(R"({"from": "Drinks/Jug", "position": [-6, -3.5]}, {"from": "Drinks/BerryJuice", "position": [-4, -3.5]},
           {"name": "A", "from": "Drinks/Glass", "position": [-2, -3.5]}, {"name": "B", "from": "Drinks/Glass", "position": [0, -3.5]},
           {"name": "C", "from": "Drinks/Glass", "position": [2, -3.5]}, {"name": "D", "from": "Drinks/Glass", "position": [3, -3.5]})");
  // The jug is held 0.9 to the right of and above its target, here the berry juice at -4. That is
  // no empty cup, so nothing drips.
  Carry("Jug", {-3.1f, -2.6f});
  Advance(0.3s);
  EXPECT_FALSE(IsEmitting("Jug/Body/Drops"));
  // Now over the empty glass A: -2 plus 0.9 gives -1.1.
  CarryOn("Jug", {-1.1f, -2.6f});
  Advance(0.3s);
  EXPECT_TRUE(IsEmitting("Jug/Body/Drops"));
  // Sweeps past B and C to D, at 3 plus 0.9. The jug holds three portions, so it is empty on
  // reaching D, and the drops stop as well.
  CarryOn("Jug", {3.9f, -2.6f});
  Advance(1s);
  for (const char* name : {"A", "B", "C"}) EXPECT_EQ(Cup(name).GetLiquidColor(), Cup("Jug").GetLiquidColor()) << name;
  EXPECT_FALSE(Cup("D").IsFull());
  EXPECT_FALSE(Cup("Jug").IsFull());
  EXPECT_FALSE(IsEmitting("Jug/Body/Drops"));
}

TEST_F(KitchenTest, OnlyMarkedFoodFloatsAndOnlyInAFullJug) {
  Enter(R"({"from": "Drinks/Jug", "position": [0, -3.5]}, {"from": "Food/Cookie", "position": [-3, -3.5]},
           {"from": "Food/LemonSlice", "position": [3, -3.5]})");
  const auto floats = [this](std::string_view food) {
    Drop(food, {0, -2.7f});
    // Food that floats becomes a child of the jug; food that merely lands there does not.
    return Find(food)->IsChildOf(*Find("Jug"));
  };
  EXPECT_FALSE(floats("Cookie"));
  Drop("Cookie", {-3, -3.5f});
  EXPECT_TRUE(floats("LemonSlice"));
  const float height = Find("LemonSlice")->GetPosition().y;
  Advance(0.5s);
  // The slice goes on rising after it was dropped, so it is really floating up and not just
  // attached.
  EXPECT_GT(Find("LemonSlice")->GetPosition().y, height);
  // Empties the jug at once, without pouring, so that the same slice can be tried in the same
  // place.
  Cup("Jug").SnapToState(false);
  EXPECT_FALSE(floats("LemonSlice"));
}

TEST_F(KitchenTest, FoodOnALitCookerIsCookedInTwoSecondsUnlessItIsLiftedAndIsThenEaten) {
  EnterWithDiner(R"({"from": "Kitchen/Stove", "position": [2, -3]},
                    {"from": "Food/Steak", "position": [5, -4]}, {"from": "Food/Egg", "position": [-1, -4]})");
  // The two foods lie 0.6 to either side of the stove's centre, so one cooker heats both.
  Drop("Steak", {1.4f, -0.5f});
  Drop("Egg", {2.6f, -0.5f});
  Tap("Knob");
  Advance(1s);
  EXPECT_TRUE(IsSmoking("Egg"));
  // Lifted after one of the two seconds it needs. The two seconds below would finish it if lifting
  // did not stop the cooking, and they also complete the steak.
  Carry("Egg", {5, 2});
  Release();
  Advance(2s);
  EXPECT_TRUE(IsCooked("Steak"));
  EXPECT_FALSE(IsCooked("Egg"));
  EXPECT_FALSE(IsSmoking("Egg"));

  Revisit();
  EXPECT_TRUE(IsCooked("Steak"));
  EXPECT_TRUE(Find("Stove/Flames")->IsActiveSelf());
  // Kept from before the meal, because an eaten steak can no longer be found by name; the
  // reference turning false is the proof.
  const Ref<LevelItem> steak = Item("Steak");
  Serve("Steak");
  Advance(0.9s);
  EXPECT_FALSE(steak);
  const Ref<ParticleSystem> crumbs = Find("Mia")->GetComponentInChildren<ParticleSystem>();
  EXPECT_TRUE(crumbs);
  Advance(1.5s);
  // The crumbs outlast the steak but clear themselves away within another 1.5 s.
  EXPECT_FALSE(crumbs);
}

TEST_F(KitchenTest, FoodThatWasFallingWhenTheCookerWasLitCooksFromItsLanding) {
  Enter(R"({"from": "Kitchen/Stove", "position": [2, -3]}, {"from": "Food/Egg", "position": [-1, -4]})");
  // Lets go high above the stove and taps the knob straight away, so the cooker is lit while the
  // egg is in the air.
  LetGo("Egg", {2, 3});
  Tap("Knob");
  Settle();
  Advance(1.5s);
  // Time spent falling does not count: 1.5 s after landing the egg is still raw, and at 2.1 s it
  // is done.
  EXPECT_FALSE(IsCooked("Egg"));
  Advance(0.6s);
  EXPECT_TRUE(IsCooked("Egg"));
}

TEST_F(KitchenTest, APanFriesOnlyOnAPlateThatIsOn) {
  Enter(R"({"from": "Level/Areas/Fryer", "position": [3, -2]}, {"from": "Kitchen/Pan", "position": [-1, -4]},
           {"from": "Food/Egg", "position": [-4, -4]})");
  Drop("Pan", {3, -1.5f});
  Tap("Fryer/Knob");
  Drop("Egg", {3, -1});
  // Two seconds would be ample, as the egg needs only about one on a hot plate. It stays raw
  // because the plate is on only after the second tap on the knob.
  Advance(2s);
  EXPECT_FALSE(IsCooked("Egg"));
  Tap("Fryer/Knob");
  Advance(0.9s);
  EXPECT_FALSE(IsCooked("Egg"));
  Advance(0.2s);
  EXPECT_TRUE(IsCooked("Egg"));
  Revisit();
  EXPECT_TRUE(IsEmitting("Pan/Sizzle"));
  // The sizzle needs food in the pan: it survives the revisit with the egg inside and ends once
  // the egg is taken out.
  Drop("Egg", {-4, -4});
  EXPECT_FALSE(IsEmitting("Pan/Sizzle"));
}

TEST_F(KitchenTest, ASausageOnBreadMakesAHotDogThatIsEaten) {
  EnterWithDiner(R"({"from": "Food/Bread", "position": [0, -3.5]}, {"from": "Food/Sausage", "position": [3, -3.5]})");
  Drop("Sausage", {0, -3.3f});
  EXPECT_THAT(Copies("Food/Bread"), testing::IsEmpty());
  EXPECT_THAT(Copies("Food/Sausage"), testing::IsEmpty());
  Revisit();
  const Ref<LevelItem> hotDog = Item("HotDog");
  Serve("HotDog");
  Advance(1s);
  EXPECT_FALSE(hotDog);
}

TEST_F(KitchenTest, EveryIngredientOfARecipeCanBeCombined) {
  Enter();
  const auto recipes = Resources::LoadAll<LevelRecipe>("Level/RecipesAssets");
  // With no recipes loaded the loops below would check nothing and still pass.
  ASSERT_FALSE(recipes.empty());
  for (const Shared<LevelRecipe>& recipe : recipes) {
    for (const LevelRecipe::Result& result : recipe->results) {
      // Checks both sides of a combination: the recipe's own item and the partner named by each
      // result.
      for (const Ref<PDPrefab>& ingredient : {recipe->item->GetPDPrefab(), result.GetWithItemPrefab()}) {
        EXPECT_TRUE(ingredient->HasComponent<LevelRecipeItemHandler>()) << ingredient->GetName();
      }
    }
  }
}

TEST_F(KitchenTest, APetEatsOnlyWhatCoversItsMouth) {
  Enter(R"({"from": "Pets/Dog", "position": [2, -3.5]}, {"from": "Food/Apple", "position": [-2, -4]})");
  const Ref<LevelItem> apple = Item("Apple");
  Drop("Apple", {3.2f, -3});
  // The first drop lands on the dog but away from its mouth, so the apple must still exist for the
  // second attempt.
  ASSERT_TRUE(apple);
  LetGo("Apple", Find<LevelAnimal>("Dog")->GetMouthTransform().GetPosition() - Vector2(0, 0.3f));
  Advance(0.4s);
  EXPECT_FALSE(apple);
}

TEST_F(KitchenTest, APetDanglesSitsOnFurnitureAndStandsOnTheFloor) {
  Enter(R"({"from": "Pets/Cat", "position": [-2, -3.5]}, {"from": "Furniture/DiningTable", "position": [3, -3]})");
  Carry("Cat", {3, 0});
  EXPECT_EQ(Pose("Cat"), "Picked_Up_Loop");
  // Dropped above the table, the cat comes to rest on it and sits. The later drop at -3 misses the
  // table, and there it stands.
  Release();
  Advance(2s);
  EXPECT_EQ(Pose("Cat"), "Sitting_Idle");
  Revisit();
  EXPECT_EQ(Pose("Cat"), "Sitting_Idle");
  Drop("Cat", {-3, -1});
  EXPECT_EQ(Pose("Cat"), "Standing_Idle");

  // An unknown animation is logged and leaves the current pose playing.
  Find<LevelAnimal>("Cat")->SetAnimation("Flying", true);
  ExpectError("No animation found for animationName[Flying]");
  EXPECT_EQ(Pose("Cat"), "Standing_Idle");
}

TEST_F(KitchenTest, TheCatHopsAndFinishesOneMeowBeforeTheNext) {
  Enter(R"({"from": "Pets/Cat", "position": [-2, -3.5]})");
  const auto countMeows = [this] {
    // Reads the log without emptying it, so the count runs over the whole test: 1 after two quick
    // taps, 2 after the third.
    return std::ranges::count_if(GetSounds(),
                                 [](const std::string& name) { return name.find("Cat General_") != name.npos; });
  };
  const float standing = Find("Cat")->GetPosition().y;
  Tap("Cat");
  EXPECT_GT(Find("Cat")->GetPosition().y, standing);
  Tap("Cat");
  EXPECT_EQ(countMeows(), 1);
  Advance(1s);
  Tap("Cat");
  EXPECT_EQ(countMeows(), 2);
}

TEST_F(KitchenTest, AnIdlePetFidgetsUntilItIsPickedUp) {
  Enter(R"({"from": "Pets/Dog", "position": [2, -3.5]})");
  const auto isFidgeting = [] {
    // The overlay track may have no entry, or an entry without an animation, so both are checked
    // before the name is read.
    const auto entry = Find("Dog")->GetComponentInChildren<Skeleton>()->GetCurrent(LevelAnimal::kOverlayTrack);
    return entry && entry->GetAnimation() && entry->GetAnimation()->GetName() == "Looking_Around";
  };
  // The moment of a fidget is not fixed, so this steps frame by frame with a generous cap, and the
  // assertion below catches a cap that was reached.
  for (int frame = 0; frame < 6000 && !isFidgeting(); ++frame) Step();
  ASSERT_TRUE(isFidgeting());
  Carry("Dog", {2, 0});
  EXPECT_FALSE(isFidgeting());
}

TEST_F(KitchenTest, AFidgetHoldsItsLastPoseUntilTheNext) {
  Enter(R"({"from": "Pets/Dog", "position": [2, -3.5]})");
  const auto overlay = [] {
    return Find("Dog")->GetComponentInChildren<Skeleton>()->GetCurrent(LevelAnimal::kOverlayTrack);
  };
  for (int frame = 0; frame < 6000 && !(overlay() && !overlay()->GetName().empty()); ++frame) Step();
  const auto fidget = overlay();
  ASSERT_TRUE(fidget && !fidget->GetName().empty());
  for (int frame = 0; frame < 600 && !fidget->IsComplete(); ++frame) Step();
  ASSERT_TRUE(fidget->IsComplete());
  Step(2);
  // The very same entry is still on the track two frames after it completed, so the end of a
  // fidget does not clear the overlay.
  EXPECT_EQ(overlay(), fidget);
}

TEST_F(KitchenTest, APetKeepsUpItsTrickAcrossVisitsUntilItIsTapped) {
  Enter(R"({"from": "Pets/Dog", "position": [2, -3.5], "components": {"TestActs": {
             "_acts": [{"name": "Looking_Around", "isNameFullAnimationName": true}]}}})");
  TestActs& handler = *Find<TestActs>("Dog");
  Find<LevelAnimal>("Dog")->PlayContextualAnimation(handler, handler.GetAnimations().front());
  Revisit();
  // As a trick this animation plays on track 0, the one Pose reads, whereas a fidget of the same
  // name runs on the overlay track.
  EXPECT_EQ(Pose("Dog"), "Looking_Around");
  TapAndSettle("Dog");
  EXPECT_EQ(Pose("Dog"), "Standing_Idle");
  // The tap must also clear the play type, not only change the pose.
  EXPECT_EQ(Find<LevelAnimal>("Dog")->CurrentCAPlayType, CAPlayType::None);
}

}  // namespace
}  // namespace game
