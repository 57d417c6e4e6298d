/*
 * Drags props with a simulated finger and checks the effects that depend on being carried:
 * particles, sound, drawing order and pose. Each test registers a template that swaps a plain
 * item's component for the one under test, enters a level with a character, then picks items up
 * with StartDrag and lets go with Release. At least one Step must follow either action before the
 * effect is read, and Settle lets a dropped item come to rest.
 */
#include "engine/particles/particle_system.h"
#include "engine/render/sorting_group.h"
#include "game/core/sound/game_sound_player.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/characters/character_test.h"

namespace game {
namespace {

class DraggedEffectsTest : public testing_support::CharacterTest {
 protected:
  /// Picks it up with a finger: the drag begins now, and goes on until `Release`.
  void StartDrag(std::string_view path) {
    // value() throws when the item offers no touch point, so a path to an untouchable item fails
    // here and not later.
    const Vector2 pointer = Item(path)->GetMyCShape()->GetTouchPoint().value();
    Press(pointer);
    Move(pointer + Vector2(0, 40));
  }
  // A fragment of a JSON object, without outer braces, for insertion into a template. It is passed
  // to fmt::format as an argument, so its own braces stay single. Emission starts off, so sparkles
  // seen later come from the drag.
  static constexpr std::string_view kSparkles = R"("children": [{ "name": "Sparkles", "order": 2,
      "components": { "ParticleSystem": { "_emissionEnabled": false } }, "particles": { "loop": true, "rate": 20 } }])";
};

TEST_F(DraggedEffectsTest, AGemAHairbrushAndASoapBarSparkleOnlyWhileTheyAreCarried) {
  for (const char* kind : {"LevelDiamond", "LevelHairbrush", "LevelSoapBar"}) {
    AddTemplate(std::string("Test/") + kind,
                fmt::format(R"({{"from": "Toys/StarBlock", "components": {{"{}": {{"replaces": "LevelItem",
                    "_particleSystem": "Sparkles"}}}}, {}}})",
                            kind, kSparkles));
  }
  // The text begins with a comma because it continues a list of objects that EnterWithKim has
  // already begun.
  EnterWithKim(R"(, {"name": "Gem", "from": "Test/LevelDiamond", "position": [2, -4.5]},
      {"name": "Brush", "from": "Test/LevelHairbrush", "position": [4, -4.5]},
      {"name": "Soap", "from": "Test/LevelSoapBar", "position": [6, -4.5]})");
  for (const char* item : {"Gem", "Brush", "Soap"}) {
    const auto sparkles = Find<ParticleSystem>(fmt::format("{}/Sparkles", item));
    StartDrag(item);
    Step();
    EXPECT_TRUE(sparkles->IsEmissionEnabled()) << item;
    Release();
    Step();
    EXPECT_FALSE(sparkles->IsEmissionEnabled()) << item;
    // Lets the item land before the next one is picked up, so that each drag starts from rest.
    Settle();
  }
}

// An enabled sorting group draws the lid and its children as one unit. That is wanted in the hand
// and on the floor, but on the dish it must be off, so that the lid's parts can be layered among
// the dish's own.
TEST_F(DraggedEffectsTest, ALidIsDrawnWholeWhileLiftedAndAmongTheDishsThingsOnIt) {
  AddTemplate("Test/Lid", R"({"from": "Toys/StarBlock", "components": {"LevelSalverLid": {"replaces": "LevelItem"}}})");
  AddTemplate("Test/Dish", R"({"from": "Furniture/Fixed", "children": [
      {"name": "LidPlace", "from": "Level/Areas/Surface", "position": [0, 0.6], "shape": {"box": [1.6, 0.2]},
       "components": {"LevelSalverLidArea": {"replaces": "LevelDropArea"}}}]})");
  EnterWithKim(R"(, {"name": "Dish", "from": "Test/Dish", "position": [3, -3.5]},
      {"name": "Lid", "from": "Test/Lid", "position": [5, -4.5]})");
  LevelDropArea& place = *Find<LevelDropArea>("Dish/LidPlace");
  EXPECT_FALSE(place.CanConsumeItem(*Item("Block"))) << "the dish takes its lid only";
  EXPECT_TRUE(place.CanConsumeItem(*Item("Lid")));
  StartDrag("Lid");
  Step();
  // Checked before the next line dereferences the group.
  ASSERT_TRUE(Item("Lid")->GetSortingGroup());
  EXPECT_TRUE(Item("Lid")->GetSortingGroup()->IsEnabled());
  Release();
  Settle();
  EXPECT_TRUE(Item("Lid")->GetSortingGroup()->IsEnabled()) << "on the floor";
  // Puts the lid on its place directly, without depending on where a drag would end.
  Item("Lid")->SnapToDropArea(place);
  Settle();
  EXPECT_FALSE(Item("Lid")->GetSortingGroup()->IsEnabled());
  EXPECT_FALSE(place.CanConsumeItem(*Item("Lid"))) << "one lid at a time";
  StartDrag("Lid");
  Step();
  EXPECT_TRUE(Item("Lid")->GetSortingGroup()->IsEnabled()) << "lifted off its dish";
  Release();
}

// The first drag lasts 0.1 s and the wait after it brings the total to 0.4 s. A start that was
// still pending would have switched the dryer on by then, so silence shows that letting go cancels
// it. Held for 0.2 s, the dryer runs.
TEST_F(DraggedEffectsTest, AHairDryerBlowsOnlyWhenItIsStillCarriedAMomentAfterItIsPickedUp) {
  AddTemplate("Test/Dryer", R"({"from": "Toys/StarBlock", "components": {"GameSoundPlayer": {"_ignorePD": true},
      "LevelHairDryer": {"replaces": "LevelItem", "_particleSystem": "Air", "_soundPlayer": "."}},
      "children": [{"name": "Air", "components": {"ParticleSystem": {"_emissionEnabled": false}}, "particles": {"loop": true, "rate": 12}}]})");
  EnterWithKim(R"(, {"name": "Dryer", "from": "Test/Dryer", "position": [3, -4.5]})");
  StartDrag("Dryer");
  Advance(0.1s);
  Release();
  Advance(0.3s);
  EXPECT_FALSE(Find<GameSoundPlayer>("Dryer")->IsPlaying());
  EXPECT_FALSE(Find<ParticleSystem>("Dryer/Air")->IsEmissionEnabled());
  Settle();
  StartDrag("Dryer");
  Advance(0.2s);
  EXPECT_TRUE(Find<GameSoundPlayer>("Dryer")->IsPlaying());
  EXPECT_TRUE(Find<ParticleSystem>("Dryer/Air")->IsEmissionEnabled());
  Release();
  Step();
  EXPECT_FALSE(Find<GameSoundPlayer>("Dryer")->IsPlaying());
}

TEST_F(DraggedEffectsTest, ABroomSitsUprightAtTheOriginOfTheCharactersRoot) {
  // The template is tilted by 40 degrees, so a rotation near 0 afterwards can only come from the
  // snap.
  AddTemplate("Test/Broom",
              R"({"from": "Toys/StarBlock", "rotation": 40, "components": {"LevelBroom": {"replaces": "LevelItem"}}})");
  EnterWithKim(R"(, {"name": "Broom", "from": "Test/Broom", "position": [3, -4.5]})");
  Item("Broom")->SnapItemToCharacter(Kim(), ItemOnCharacterType::Other);
  Step();
  EXPECT_NEAR(Find("Broom")->GetRotation(), 0, 0.01f);
  // The local position is measured from the parent, so a length near 0 means the broom sits at its
  // parent's origin.
  EXPECT_NEAR(Length(Find("Broom")->GetLocalPosition()), 0, 0.01f);
}

}  // namespace
}  // namespace game
