/*
 * Checks the change from day to night: a tap on the planet stores the new time of day, then sun,
 * sky, sprites and ambience change over about two seconds. A launch that finds night stored must
 * show the same end state without that change, so ExpectNight() serves both ways of getting there.
 * The tests load a scene, initialise the LightManager and the planet by hand, and then advance
 * time to a chosen point of the change.
 */
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/graphic.h"
#include "framework/sound/sound_manager.h"
#include "game/core/camera/game_camera.h"
#include "game/core/day_night/background_planet.h"
#include "game/core/day_night/camera_iris.h"
#include "game/core/light/light_manager.h"
#include "game/core/utils/vanish_effect.h"
#include "game/core/utils/wenzo_constants.h"
#include "support/game_test.h"
#include "support/pixel_test.h"

namespace game {
namespace {

// Two ways into a scene with a planet, and readers for what day and night alter. The readers look
// their objects up by name at each call, so they still work after a scene is loaded again.
class DayNightTest : public GameTest {
 protected:
  // Init() is called here on the light manager first and on the planet second. The two frames
  // afterwards let the scene settle before anything is read.
  void EnterGarden() {
    LoadScene("Garden");
    LightManager::Instance->Init();
    Find<BackgroundPlanet>("Planet")->Init();
    Step(2);
  }
  /// A place with a window at x = 3, and the planet's settings.
  void EnterPlace(std::string_view planet) {
    // Doubled braces are literal ones for fmt; the single pair after BackgroundPlanet takes the
    // settings, which must therefore be a whole JSON object.
    AddScene("Place", fmt::format(R"({{ "children": [
      {{ "from": "Core/GameCamera", "children": [{{ "from": "Sky/Sky", "children": [
        {{ "name": "Planet", "components": {{ "BackgroundPlanet": {} }} }}] }}] }},
      {{ "from": "Sky/Lighting" }},
      {{ "name": "Window", "position": [3, -2] }} ] }})",
                                  planet));
    LoadScene("Place");
    LightManager::Instance->Init();
    Find<BackgroundPlanet>("Planet")->Init();
  }
  static float GetPlanetX() { return Find("Planet")->GetPosition().x; }
  // Red stands in for the brightness of the whole tint: 1 is full daylight.
  static float GetBrightness(std::string_view name) { return Find<SpriteRenderer>(name)->GetColor().r; }
  static AudioSource& GetAmbience() {
    return *SoundManager::instance->GetAudioSources().At(WenzoConstants::SoundChannels::BACKGROUND_MUSIC);
  }
  static void ExpectNight() {
    EXPECT_TRUE(Find("Moon")->IsActiveSelf());
    EXPECT_FALSE(Find("Sun")->IsActiveSelf());
    // Darkness depends on the layer: the far sprite drops to 0.6 while the near one keeps more
    // than 0.9.
    EXPECT_NEAR(GetBrightness("Far"), 0.6f, 1e-3f);
    EXPECT_GT(GetBrightness("Near"), 0.9f);
    EXPECT_THAT(Find<Renderer>("Gradient")->GetMaterial()->GetColor("_TopColor"), IsColor(*Color::FromHex("#2f3577")));
    EXPECT_EQ(Find<SpriteRenderer>("Star")->GetColor().a, 1);
    EXPECT_EQ(GetAmbience().GetClip()->GetName(), "NightAmbience");
    EXPECT_EQ(GetAmbience().GetVolume(), 1);
  }
};

TEST_F(DayNightTest, TappingTheSunBringsANightThatLasts) {
  EnterGarden();
  const auto iris = Spawn(R"({"sprite": "sky/glow", "components": {"CameraIris": {}}})").GetComponent<SpriteRenderer>();
  const Vector2 home = Find("Planet")->GetPosition();
  EXPECT_EQ(GetBrightness("Far"), 1);
  EXPECT_EQ(Find<SpriteRenderer>("Star")->GetColor().a, 0);

  Tap("Planet");
  // The choice is stored with the tap itself, before the change has run. The default of 1 means
  // day, so a 0 can come only from a stored value.
  EXPECT_EQ(StoredSettings::GetInt("Tavro_IsDay", 1), 0);
  EXPECT_THAT(GetSounds(), testing::Contains("Sunset"));
  Advance(0.9s);
  EXPECT_TRUE(Find("Sun")->IsActiveSelf());
  EXPECT_GT(Find("Planet")->GetPosition().x, home.x + 8);
  // 0.82 is 45% of the way from 1 to 0.6, as 0.9 s is of 2 s. The old clip is still the one
  // playing, faded low, because the clips swap later in the change.
  EXPECT_NEAR(GetBrightness("Far"), 0.82f, 0.02f);
  EXPECT_EQ(GetAmbience().GetClip()->GetName(), "DayAmbience");
  EXPECT_LT(GetAmbience().GetVolume(), 0.2f);

  Advance(1.2s);
  ExpectNight();
  EXPECT_THAT(Find("Planet")->GetPosition(), IsNear(home));
  EXPECT_THAT(iris->GetColor(), IsColor(*Color::FromHex("#030e1a")));

  LoadScene(kEmptyScene);
  EXPECT_FALSE(GetAmbience().IsPlaying());
  // Night has to come from the stored setting now, as the running game that was tapped is gone.
  Relaunch();
  EnterGarden();
  ExpectNight();
}

TEST_F(DayNightTest, WhatVanishesPuffsInTheLightOfThePlace) {
  EnterGarden();
  const auto PuffBrightness = [this] {
    WenzoUtils::PlayVanishEffect(*Find<Renderer>("Far"));
    Step();
    const Ref<ParticleSystem> burst = Find<ParticleSystem>("VanishParticleSystem");
    const float brightness = burst->GetSharedMaterial()->GetColor().r;
    // The burst is destroyed and a frame passes, so that the next call finds its own burst by this
    // name and not the last one.
    burst->GetObject().Destroy();
    Step();
    return brightness;
  };
  EXPECT_EQ(PuffBrightness(), 1);
  Tap("Planet");
  Advance(2.1s);
  EXPECT_NEAR(PuffBrightness(), GetBrightness("Far"), 1e-3f);
  // The comparison with the far sprite would also hold if neither had darkened; this bound rules
  // that out.
  EXPECT_LT(PuffBrightness(), 0.7f);
}

TEST_F(DayNightTest, APictureOfTheNightOnAScreenShowsOverItsDaytimeOneAtNightOnly) {
  EnterGarden();
  const auto night =
      Spawn(R"({"image": "sky/moon", "components": {"NightLightsManager": {}}})").GetComponent<Graphic>();
  EXPECT_EQ(night->GetColor().a, 0);
  Tap("Planet");
  Advance(2.1s);
  EXPECT_EQ(night->GetColor().a, 1);
  Relaunch();
  EnterGarden();
  // Spawned when it is already night, the picture has to be opaque at once, with no change to fade
  // it in.
  EXPECT_EQ(
      Spawn(R"({"image": "sky/moon", "components": {"NightLightsManager": {}}})").GetComponent<Graphic>()->GetColor().a,
      1);
}

TEST_F(DayNightTest, TheSunIgnoresATapOutsideTheOpenSky) {
  EnterGarden();
  // Moves the tap area away from the planet, so the tap still lands on the planet but outside the
  // area that accepts it.
  Find("TapArea")->SetLocalX(30);
  Tap("Planet");
  EXPECT_TRUE(BackgroundPlanet::IsDay());
}

TEST_F(DayNightTest, IndoorsTheSunStaysInItsWindowAsTheViewPans) {
  EnterPlace(R"({ "_window": "/Window" })");
  EXPECT_NEAR(GetPlanetX(), 3, 1e-4f);
  // No frame passes between the pan and the check, so the planet must be put back over its window
  // as part of the move.
  GameCamera::Current->SetPosition({-5, 0});
  EXPECT_NEAR(GetPlanetX(), 3, 1e-4f);

  // Halfway through a change, a pan leaves the arc where it was in the room.
  Tap("Planet");
  Advance(0.5s);
  const float setting = GetPlanetX();
  EXPECT_GT(setting, 4);
  GameCamera::Current->SetPosition({4, 0});
  EXPECT_NEAR(GetPlanetX(), setting, 1e-3f);
  // With the 0.5 s before, this outlasts the change: the moon now stands where the sun was, over
  // the window at x = 3.
  Advance(2s);
  EXPECT_TRUE(Find("Moon")->IsActiveSelf());
  EXPECT_NEAR(GetPlanetX(), 3, 1e-3f);
}

}  // namespace
}  // namespace game
