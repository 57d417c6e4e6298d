/*
 * Puts a dough press and an oven through their work in small levels and checks products,
 * animations, lights, flames and sounds as time passes. The fixture assembles each scene from
 * JSON, and its static helpers look objects up by path at the moment of the call, so they hold no
 * references that a revisit could outdate. Tests act through drops and door taps, then advance
 * time by amounts chosen to fall just before or after a machine's deadline. Where the check is on
 * sounds, TakeSounds usually comes first, to drop what entering the level played.
 */
#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "game/behaviours/food/level_cookable_item_handler.h"
#include "game/content/kitchen/level_item_convertor_machine.h"
#include "game/content/kitchen/level_oven.h"
#include "game/core/sound/game_sound_player.h"
#include "game/level/areas/level_drop_area.h"
#include "support/level_test.h"

namespace game {
namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Not;

class KitchenMachinesTest : public LevelTest {
 protected:
  // The press stands at y = -2.5, so this point is 0.9 above its origin. What is let go here falls
  // to the press and not to the floor.
  static constexpr Vector2 kOverPress{0, -1.6f};

  // The text in more goes straight after the dough's closing brace, so anything passed must begin
  // with its own comma. Left empty, it adds nothing and the JSON stays valid.
  void EnterWithPress(std::string_view more = {}) {
    Enter(fmt::format(R"({{"name": "Press", "from": "Kitchen/DoughPress", "position": [0, -2.5]}},
                         {{"from": "Food/Dough", "position": [-4, -3.5]}}{})",
                      more));
  }
  static Ref<LevelDropArea> Tray(std::string_view path) { return Find<LevelDropArea>(path); }
  // Gives prefab guids and not object names, in the order of the tray's children. Expected values
  // must therefore go through Guid.
  static std::vector<std::string> ItemsOn(std::string_view tray) {
    std::vector<std::string> names;
    for (const Ref<LevelItem>& item : Tray(tray)->GetImmediateChildrenItems()) names.push_back(item->GetPDPrefabGuid());
    return names;
  }
  static std::string Guid(std::string_view templatePath) {
    return PDPrefabReference::FromPath(templatePath).prefabGuid;
  }
  static bool IsPlaying(std::string_view machine, std::string_view animation) {
    return Find<SkeletonRenderer>(machine)->IsPlaying(0, animation);
  }

  /// An oven whose door starts open, with these foods inside.
  void EnterWithOpenOven(std::string_view foods) {
    // The door's two children are set by hand so that the oven begins open. The foods land inside
    // a JSON array, so an empty string gives an empty oven, and several foods need commas between
    // them.
    Enter(fmt::format(R"({{"name": "Oven", "from": "Kitchen/PizzaOven", "position": [0, -2.5], "children": [
        {{"name": "Inside", "children": [{}]}},
        {{"name": "Door", "children": [{{"name": "Opened", "active": true}}, {{"name": "Closed", "active": false}}]}}]}})",
                      foods));
  }
  // The extra step gives the oven a frame to react to its door before anything is checked.
  void TapDoor() {
    Tap("Oven/Door");
    Step();
  }
  static bool IsCooked(std::string_view name) { return Find<LevelCookableItemHandler>(name)->IsCooked(); }
  static bool IsBurning() { return Find<ParticleSystem>("Oven/Flames")->IsEmissionEnabled(); }
  static bool IsGlowing() { return Find("Oven/InsideLight")->IsActiveSelf(); }
};

TEST_F(KitchenMachinesTest, DoughUnderThePressComesOutAsAPizzaBaseOnTheBoard) {
  EnterWithPress();
  TakeSounds();
  // Held from before the drop, so that the reference can later show that the dough itself is gone
  // and was not merely moved.
  const Ref<LevelItem> dough = Item("Dough");
  LetGo("Dough", kOverPress);
  ASSERT_TRUE(AdvanceUntil([] { return IsPlaying("Press", "Working"); }));
  Step();
  EXPECT_FALSE(dough);
  EXPECT_THAT(TakeSounds(), Contains("Dough_Press_Working"));

  Advance(1.3s);
  ASSERT_THAT(ItemsOn("Press/Output"), ElementsAre(Guid("Food/PizzaBase")));
  EXPECT_EQ(Tray("Press/Output")->GetFirstChildItem()->GetCurrentDropArea(), Tray("Press/Output"));
  EXPECT_TRUE(IsPlaying("Press", "Idle"));
}

TEST_F(KitchenMachinesTest, ThePressRefusesWhatItCannotPressAndIsSilentWithoutASound) {
  EnterWithPress(R"(, {"from": "Food/Tomato", "position": [4, -3.5]})");
  // The press loses its sound player but must still do its work. Destruction needs the step that
  // follows before the test goes on.
  Find<GameSoundPlayer>("Press")->Destroy();
  Step();
  TakeSounds();
  Drop("Dough", kOverPress);
  Advance(1.3s);
  EXPECT_THAT(ItemsOn("Press/Output"), ElementsAre(Guid("Food/PizzaBase")));
  EXPECT_THAT(TakeSounds(), Each(Not("Dough_Press_Working")));

  Drop("Tomato", kOverPress);
  EXPECT_NE(Item("Tomato")->GetCurrentDropArea(), Tray("Press/Input"));
}

TEST_F(KitchenMachinesTest, EachInputGivesItsProductWhenALaterOneCutsItsWorkShort) {
  EnterWithPress();
  LevelItemConvertorMachine& press = *Find<LevelItemConvertorMachine>("Press");
  // The handler is called directly, since a real drag would take time of its own and the second
  // dough has to arrive while the first is being pressed.
  press.OnInputDropItemEndDrop(SpawnItem("Food/Dough", {0, -1.86f}));
  Advance(0.5s);
  // Comes 0.5 s into work that the other tests give 1.3 s, so the first dough is still unfinished.
  press.OnInputDropItemEndDrop(SpawnItem("Food/Dough", {0, -1.86f}));
  Step();
  // One step after the second dough, the first base is already out: the interruption completes the
  // earlier work and does not discard it. The animation then runs for the second.
  EXPECT_THAT(ItemsOn("Press/Output"), ElementsAre(Guid("Food/PizzaBase")));
  EXPECT_TRUE(IsPlaying("Press", "Working"));
  Advance(1.3s);
  EXPECT_THAT(ItemsOn("Press/Output"), ElementsAre(Guid("Food/PizzaBase"), Guid("Food/PizzaBase")));
  EXPECT_TRUE(IsPlaying("Press", "Idle"));
}

TEST_F(KitchenMachinesTest, AMachineThatCannotWorkKeepsWhatItWasGiven) {
  // A convertor is mounted on a cuckoo clock's rig, which cannot play the working animation. The
  // dough must stay in the input tray, and nothing may reach the output.
  Enter(R"({"name": "Clock", "from": "Furniture/Fixed", "position": [0, -2.5], "components": {
              "SkeletonRenderer": {"_rig": "CuckooClock", "_initialAnimation": "idle"},
              "LevelItemConvertorMachine": {"_data": "Level/ItemConvertors/DoughPress", "_inputDropArea": "Input",
                                            "_outputDropArea": "Output", "_skeletonAnimation": "."}},
            "children": [{"name": "Input", "from": "Level/Areas/Surface", "position": [0, 0.6]},
                         {"name": "Output", "from": "Level/Areas/Surface", "position": [3, 0.6]}]},
           {"from": "Food/Dough", "position": [-4, -3.5]})");
  Drop("Dough", {0, -1.6f});
  EXPECT_EQ(ExpectError("Working"), 1);
  Advance(2s);
  EXPECT_EQ(Item("Dough")->GetCurrentDropArea(), Tray("Clock/Input"));
  EXPECT_TRUE(ItemsOn("Clock/Output").empty());
}

TEST_F(KitchenMachinesTest, TheOvenBakesWhatIsRawASecondAfterItsDoorShuts) {
  EnterWithOpenOven(R"({"name": "Tomato", "from": "Food/TomatoPizza", "position": [-0.6, 0]},
                       {"name": "Cheese", "from": "Food/CheesePizza", "position": [0.2, 0]},
                       {"name": "Baked", "from": "Food/MushroomPizza", "position": [0.8, 0]})");
  // Cooked before the door shuts, so the oven holds two raw pizzas and one that is already done.
  Find<LevelCookableItemHandler>("Baked")->SetCooked();
  TakeSounds();
  TapDoor();
  EXPECT_TRUE(IsBurning());
  EXPECT_TRUE(IsGlowing());
  // The two advances bracket the one-second bake: still raw after 0.9 s, cooked by 1.1 s.
  Advance(0.9s);
  EXPECT_FALSE(IsCooked("Tomato"));
  Advance(0.2s);
  EXPECT_TRUE(IsCooked("Tomato"));
  EXPECT_TRUE(IsCooked("Cheese"));
  // Two pizzas finish together, yet the ready sound is heard once per bake and not once per pizza.
  EXPECT_EQ(std::ranges::count(TakeSounds(), LevelOven::READY_SOUND), 1);
  EXPECT_TRUE(IsBurning());

  TapDoor();
  EXPECT_FALSE(IsBurning());
  EXPECT_FALSE(IsGlowing());
}

TEST_F(KitchenMachinesTest, OpeningTheOvenWithinTheSecondLeavesTheFoodRaw) {
  EnterWithOpenOven(R"({"name": "Tomato", "from": "Food/TomatoPizza"})");
  TapDoor();
  Advance(0.5s);
  TapDoor();
  // By now 1.5 s have passed since the door shut, so a bake that opening had failed to cancel
  // would show here.
  Advance(1s);
  EXPECT_FALSE(IsCooked("Tomato"));
  EXPECT_FALSE(IsBurning());
}

TEST_F(KitchenMachinesTest, AnEmptyOvenStaysDarkWhenItsDoorShuts) {
  EnterWithOpenOven("");
  TapDoor();
  Advance(1.1s);
  EXPECT_FALSE(IsGlowing());
  EXPECT_FALSE(IsBurning());
  EXPECT_THAT(TakeSounds(), Each(Not(std::string(LevelOven::READY_SOUND))));
}

TEST_F(KitchenMachinesTest, RawFoodLeftInAShutOvenIsBakedSoonAfterTheNextVisitBegins) {
  EnterWithOpenOven(R"({"name": "Tomato", "from": "Food/TomatoPizza"})");
  TapDoor();
  Advance(0.5s);
  Revisit();
  // The half second before the visit was not enough to bake it, and loading the level does not
  // finish the job by itself.
  EXPECT_FALSE(IsCooked("Tomato"));
  Advance(1.1s);
  EXPECT_TRUE(IsCooked("Tomato"));
  // Baking resumed after a visit leaves the inside light off, unlike a bake begun by shutting the
  // door.
  EXPECT_FALSE(IsGlowing());
}

}  // namespace
}  // namespace game
