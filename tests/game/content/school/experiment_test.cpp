/*
 * Puts a food and a bulb on an experiment standing on a desk and checks when both report being on
 * and which colour the bulb glows. The experiment needs the two together: a coloured food on the
 * plate and the bulb in the socket. Each test enters the lab first, because the plate and socket
 * positions are read from the live scene.
 */
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/content/school/level_scientific_experiment.h"
#include "support/level_test.h"

namespace game {
namespace {

class ExperimentTest : public LevelTest {
 protected:
  void EnterLab() {
    Enter(R"({"name": "Table", "from": "Furniture/Desk", "position": [0, -2.6], "children": [
          {"name": "Surface", "children": [{"name": "Experiment", "from": "School/Experiment"}]}]},
        {"name": "Bulb", "from": "School/LightBulb", "position": [4, -4.4]},
        {"name": "Lemon", "from": "Food/LemonSlice", "position": [-4, -4.4],
         "components": {"LevelEffectColorHandler": {"_color": "#ffd166"}}},
        {"name": "Bread", "from": "Food/Bread", "position": [-6, -4.4]})");
    Settle();
  }
  static Ref<LevelScientificExperiment> Experiment() { return Find<LevelScientificExperiment>("Experiment"); }
  static Ref<LevelScientificExperimentLightBulbItemHandler> Bulb() {
    return Find<LevelScientificExperimentLightBulbItemHandler>("Bulb");
  }
  static Color Glow() { return Find<SpriteRenderer>("Bulb/Glow")->GetColor(); }
  static Vector2 Plate() { return Find("Experiment/Plate")->GetPosition(); }
  static Vector2 Socket() { return Find("Experiment/Socket")->GetPosition(); }
};

TEST_F(ExperimentTest, AColouredFoodAndABulbLightItInEitherOrder) {
  EnterLab();
  for (const bool bulbFirst : {true, false}) {
    // Both go back to the floor before each round; otherwise the second would begin with the
    // experiment still lit by the first.
    Drop("Bulb", {4, -4.4f});
    Drop("Lemon", {-4, -4.4f});
    Drop(bulbFirst ? "Bulb" : "Lemon", bulbFirst ? Socket() : Plate());
    // One half alone, whichever it is, must not switch it on.
    EXPECT_FALSE(Experiment()->IsOn());
    Drop(bulbFirst ? "Lemon" : "Bulb", bulbFirst ? Plate() : Socket());
    EXPECT_TRUE(Experiment()->IsOn()) << bulbFirst;
    EXPECT_TRUE(Bulb()->IsOn());
    // The glow takes the colour set on the lemon's own handler.
    EXPECT_EQ(Glow(), *Color::FromHex("#ffd166"));
  }
}

TEST_F(ExperimentTest, TakingTheFoodAwayPutsTheBulbOutAndAPlainFoodDoesNothing) {
  EnterLab();
  Drop("Bulb", Socket());
  Drop("Lemon", Plate());
  Drop("Lemon", {-4, -4.4f});
  EXPECT_FALSE(Experiment()->IsOn());
  EXPECT_FALSE(Bulb()->IsOn());
  // The bulb is still in its socket, so the food is the only difference from the lit setup.
  Drop("Bread", Plate());
  EXPECT_FALSE(Experiment()->IsOn());
}

TEST_F(ExperimentTest, ALitBulbPickedUpGoesOutAndWhite) {
  EnterLab();
  Drop("Lemon", Plate());
  Drop("Bulb", Socket());
  Carry("Bulb", {4, -3});
  // Carry keeps hold of the bulb, so these checks run before it is let go.
  EXPECT_FALSE(Bulb()->IsOn());
  EXPECT_EQ(Glow(), Color::White());
  EXPECT_FALSE(Experiment()->IsOn());
  Release();
}

TEST_F(ExperimentTest, ARestoredExperimentLightsUpAgain) {
  EnterLab();
  Drop("Lemon", Plate());
  Drop("Bulb", Socket());
  Revisit();
  EXPECT_TRUE(Experiment()->IsOn());
  EXPECT_TRUE(Bulb()->IsOn());
}

}  // namespace
}  // namespace game
