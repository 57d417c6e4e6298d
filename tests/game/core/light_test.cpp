/*
 * Checks the colours that lit renderers end up with under the sky light, lamps and rooms. A test
 * places sprites and lamps, calls Init to start the LightManager, then changes something and steps
 * a frame before reading colours again. In these scenes an unlit white sprite shows as grey 0.6,
 * and lamps add to that up to the sprite's true colour.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "game/core/light/light_area.h"
#include "game/core/light/light_manager.h"
#include "game/core/light/light_source.h"
#include "game/core/light/lit_spine.h"
#include "game/core/light/lit_sprite_renderer.h"
#include "game/core/light/movable_light_system_object.h"
#include "support/pixel_test.h"

namespace game {
namespace {

// The camera and the LightManager exist from launch, but lighting starts only when a test calls
// Init, so that what it placed first is there from the start.
class LightTest : public AppTest {
 protected:
  void OnLaunched() override {
    Spawn(R"({"name": "Camera", "components": {"Camera": {}}})");
    Spawn(R"({"name": "Lighting", "components": {"LightManager": {}}})");
  }

  void Init() {
    LightManager::Instance->Init();
    Step(2);
  }
  // The colour given here is the true colour, the one that a sprite shows in full light.
  SpriteRenderer& AddSprite(Vector2 position, std::string_view color = "#ffffff") {
    const std::string json = fmt::format(R"({{"sprite": "sky/star", "color": "{}", "lit": true}})", color);
    return *Spawn(json, {{}, position, {}, {}}).GetComponent<SpriteRenderer>();
  }
  LightSource& AddLight(Vector2 position, std::string_view settings) {
    const std::string json = fmt::format(R"({{"sprite": "sky/glow", "components": {{"LightSource": {}}}}})", settings);
    return *Spawn(json, {{}, position, {}, {}}).GetComponent<LightSource>();
  }
  // A room is 4 by 4 units around (x, 0), so rooms at -3 and 3 leave a gap from -1 to 1 that
  // belongs to neither.
  void AddRoom(float x) {
    Spawn(R"({"components": {"RectTransform": {"_sizeDelta": [4, 4]}, "LightArea": {}}})", {{}, Vector2(x, 0), {}, {}});
  }
  static Color Grey(float value) { return {value, value, value}; }
};

TEST_F(LightTest, TheSkyAndLampsBrightenTheSceneUpToItsTrueColours) {
  const SpriteRenderer& sprite = AddSprite({}, "#ff808080");
  Init();
  // Light scales red, green and blue by 0.6 and leaves the alpha of 0.5 alone.
  EXPECT_THAT(sprite.GetColor(), IsColor({0.6f, 0.3f, 0.3f, 0.5f}));

  // The setter only stores the value. Sprites keep their colour until UpdateAllLights is called
  // and a frame has passed.
  LightManager::Instance->SetCurrentSkyLightIntensity(0.2f);
  Step();
  EXPECT_NEAR(sprite.GetColor().r, 0.6f, 1e-4f) << "nothing asked for an update yet";
  LightManager::Instance->UpdateAllLights();
  Step();
  EXPECT_NEAR(sprite.GetColor().r, 0.8f, 1e-4f);

  // 0.8 from the sky plus 0.6 from the lamp would be 1.4. The sum stops at 1, so the sprite shows
  // its true colour and no more, and the area reports 1 as well.
  LightSource& lamp = AddLight({}, R"({"intensity": 0.6, "_radius": 3})");
  Step();
  EXPECT_THAT(sprite.GetColor(), IsColor({1, 0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(lamp.GetLightArea()->GetCurrentSceneLightIntensity(), 1);

  // Taken while the lamp is on, so that restoring it below must also switch the lamp back on.
  const PersistentData whileOn = lamp.GetPersistentData();
  lamp.SetEnabled(false);
  Step();
  EXPECT_NEAR(sprite.GetColor().r, 0.8f, 1e-4f);
  // The lamp's own glow goes out with its light.
  EXPECT_FALSE(lamp.GetComponent<SpriteRenderer>()->IsEnabled());
  lamp.SetPersistentData(whileOn, {});
  Step();
  EXPECT_NEAR(sprite.GetColor().r, 1, 1e-4f);
}

// A lamp with _affectSceneIntensity off lights by distance, fading evenly to nothing at its
// radius. An intensity of 0.03 adds 0.3 at the centre, so red is 0.9 at distance 0, 0.75 at
// distance 2 and the plain 0.6 at distance 4.
TEST_F(LightTest, LampsFadeWithDistanceAndMixTheirColoursEvenly) {
  AddLight({}, R"({"intensity": 0.03, "_radius": 4, "_color": "#ff0000", "_affectSceneIntensity": false})");
  AddLight({-5, 0}, R"({"intensity": 0.04, "_radius": 4, "_color": "#0000ff", "_affectSceneIntensity": false})");
  const std::pair<SpriteRenderer&, Color> cases[] = {{AddSprite({0, 0}), {0.9f, 0.6f, 0.6f}},
                                                     {AddSprite({2, 0}), {0.75f, 0.6f, 0.6f}},
                                                     {AddSprite({4, 0}), Grey(0.6f)},
                                                     {AddSprite({-2, 0}), {0.725f, 0.6f, 0.725f}}};
  Init();
  for (const auto& [sprite, expected] : cases) EXPECT_THAT(sprite.GetColor(), IsColor(expected, 0.005f));
}

TEST_F(LightTest, WhatIsOutOfViewGetsItsLamplightWhenItIsSeen) {
  AddLight({40, 0}, R"({"intensity": 0.1, "_radius": 4, "_affectSceneIntensity": false})");
  const SpriteRenderer& sprite = AddSprite({40, 0});
  Init();
  // The lamp stands right on the sprite, but the camera is 40 units away, so only the scene's
  // light has been applied so far.
  EXPECT_THAT(sprite.GetColor(), IsColor(Grey(0.6f)));
  Find("Camera")->SetX(40);
  Step();
  EXPECT_THAT(sprite.GetColor(), IsColor(Grey(1)));
}

// A lamp with default settings raises the light of its whole room, here from 0.6 to 0.9, rather
// than fading with distance.
TEST_F(LightTest, ACarriedLampLightsTheRoomThatItWasLastIn) {
  AddRoom(-3);
  AddRoom(3);
  const SpriteRenderer& left = AddSprite({-3, 0});
  const SpriteRenderer& right = AddSprite({3, 0});
  SceneObject& lamp = AddLight({-3, 0}, R"({"intensity": 0.3})").GetObject();
  Init();
  MovableLightSystemObject movable(lamp);
  // At x 0 the lamp is between the rooms and still counts for the left one. At 3 it is in the
  // right room, and at 20 it is outside both and still counts for the right one.
  for (const auto& [x, isLeftLit] : {std::pair{0.0f, true}, {3.0f, false}, {20.0f, false}}) {
    lamp.SetX(x);
    // The lamp looks for its room when OnMove is called, so setting its position alone is not
    // enough.
    movable.OnMove();
    Step();
    EXPECT_THAT(left.GetColor(), IsColor(Grey(isLeftLit ? 0.9f : 0.6f))) << x;
    EXPECT_THAT(right.GetColor(), IsColor(Grey(isLeftLit ? 0.6f : 0.9f))) << x;
  }
}

TEST_F(LightTest, TheCloneOfADarkenedSpriteKeepsItsTrueColour) {
  const SpriteRenderer& sprite = AddSprite({});
  Init();
  // The source is already darkened to 0.6 when it is copied. If the clone took that for its true
  // colour, it would be darkened twice, to 0.36.
  const SpriteRenderer& clone = Instantiate(sprite);
  Step();
  EXPECT_THAT(clone.GetColor(), IsColor(Grey(0.6f)));
  clone.GetComponent<LitSpriteRenderer>()->SetEnabled(false);
  // Switching the component off gives back the true colour at once, without a frame in between.
  EXPECT_THAT(clone.GetColor(), IsColor(Grey(1)));
}

TEST_F(LightTest, OneWordLightsEveryKindOfRendererBelowIt) {
  // The huge radius makes distance hardly matter, so each renderer that takes lamplight gains
  // about 1 in red.
  AddLight({}, R"({"intensity": 0.1, "_radius": 1000, "_affectSceneIntensity": false})").SetColor({1, 0, 0});
  // The parent's "lit" passes down to its children. Wall narrows it to the scene's light without
  // lamps, and Neon opts out.
  Spawn(R"({"lit": true, "children": [
    {"name": "Sign", "components": {"WorldText": {"_text": "Hi"}}},
    {"name": "Floor", "components": {"MeshRenderer": {"_mesh": [1, 1]}}},
    {"name": "Child", "components": {"SkeletonRenderer": {"_rig": "Avatar"}}},
    {"name": "Wall", "sprite": "sky/star", "lit": "scene"},
    {"name": "Neon", "sprite": "sky/star", "lit": false}]})");
  Init();
  const Color reddened{1, 0.6f, 0.6f};
  // Text keeps the unclamped sum of 0.6 and 1, while the mesh below stops at 1.
  EXPECT_NEAR(Find<Renderer>("Sign")->GetColor().r, 1.6f, 0.01f);
  EXPECT_THAT(Find<Renderer>("Floor")->GetMaterial()->GetColor(), IsColor(reddened));
  EXPECT_THAT(Find<Renderer>("Wall")->GetColor(), IsColor(Grey(0.6f)));
  EXPECT_THAT(Find<Renderer>("Neon")->GetColor(), IsColor(Grey(1)));

  SkeletonRenderer& child = *Find<SkeletonRenderer>("Child");
  // The skin changes after Init and no frame follows, so the materials that it brings in must be
  // lit straight away.
  child.SetSkin(std::prev(child.GetRig()->GetSkins().end())->second);
  // Without this, expectLight would pass on an empty list without checking anything.
  ASSERT_FALSE(child.GetSourceMaterials().empty());
  // A skeleton's light goes into _LightColor on an override for each source material, not into the
  // renderer's colour.
  const auto expectLight = [&](Color color) {
    for (const Shared<Material>& source : child.GetSourceMaterials()) {
      EXPECT_THAT(child.GetMaterialOverrides().At(source)->GetColor("_LightColor"), IsColor(color));
    }
  };
  expectLight(reddened);
  child.GetComponent<LitSpine>()->SetEnabled(false);
  expectLight(Grey(1));
}

}  // namespace
}  // namespace game
