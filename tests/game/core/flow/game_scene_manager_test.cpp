/*
 * Follows a change of scene from the request to the lifting of the loading screen, and what may
 * interrupt or delay it. A request runs the three stages at once and blocks input, the scene is
 * swapped behind the cover, and the cover lifts when the render pages are ready or a time limit
 * has passed. The later fixtures replace the render device to make pages real, damaged or endless.
 * Most checks depend on the moment: AdvanceUntil() stops at the frame in which a condition first
 * holds, and the assertions after it describe that frame.
 */
#include "game/core/flow/game_scene_manager.h"

#include "engine/input/event_system.h"
#include "engine/render/graphics.h"
#include "engine/render/surface.h"
#include "engine/storage/profile.h"
#include "engine/ui/canvas_group.h"
#include "game/core/flow/loading_screen_manager.h"
#include "game/world/phone/screen_recording_manager.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/shell.h"
#include "platform/gl/offscreen_device.h"
#include "support/blank_render_device.h"
#include "support/game_test.h"

namespace game {
namespace {

using namespace GameSceneManager;

// Starts each test in a Street with an event system, a back button and an inactive picture that
// can cover it. World is empty and serves as the place to go to.
class SceneFlowTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    AddScene("World", "{}");
    AddScene("Street", R"({"children": [{"name": "Events", "components": {"EventSystem": {}}},
      {"name": "Canvas", "canvas": {}, "children": [{"from": "Core/BackButton"},
        {"name": "Cover", "active": false, "rect": "stretch", "image": "#fff"}]}]})");
    LoadScene("Street");
  }

  static bool IsCovered() { return LoadingScreenManager::Instance->IsScreenShown(); }
};

TEST_F(SceneFlowTest, TheStagesRunAtOnceAndTheSceneChangesBehindTheLoadingScreen) {
  std::string stages;
  // Added in reverse, so that "123" shows the order of the stages and not that of the
  // registrations.
  OnBeforeSceneLoadStage3Action.Add(TheRun(), [&] { stages += "3"; });
  OnBeforeSceneLoadStage2Action.Add(TheRun(), [&] { stages += "2"; });
  OnBeforeSceneLoadStage1Action.Add(TheRun(), [&] { stages += "1"; });
  // The qualified name asks the game for a change of scene. The plain LoadScene in SetUp is the
  // tests' own helper.
  GameSceneManager::LoadScene(SceneType::World);
  EXPECT_EQ(stages, "123");
  // Input is off from the moment of the request, so no tap can start a second change.
  EXPECT_FALSE(EventSystem::Current());

  Advance(0.2s);
  EXPECT_EQ(GetCurrentSceneName(), "Street");
  // Neither of these may disturb it.
  ReloadCurrentScene();
  AddScene("Overlay", "{}");
  Scenes::Load("Overlay", LoadMode::Additive);

  AdvanceUntil([] { return GetCurrentSceneName() == "World"; });
  // The new scene is already current while the cover is still almost opaque, so the swap itself is
  // not seen.
  EXPECT_GT(Find<CanvasGroup>("LoadingScreen")->GetAlpha(), 0.9f);
  Advance(0.3s);
  EXPECT_FALSE(IsCovered());
  // Still one run of the stages: the reload asked for during the change was dropped, not queued.
  EXPECT_EQ(stages, "123");
  EXPECT_EQ(*PreviousSceneName, "Street");
}

/// Counts the times that the game gives its free memory back.
class MemoryCountingDevice : public platform::DesktopDevice {
 public:
  using DesktopDevice::DesktopDevice;
  // Only counts; no memory is handed back during the test.
  void ReturnFreeMemory() override { ++returns; }

  int returns = 0;
};

TEST_F(SceneFlowTest, TheFreeMemoryGoesBackOnceAChangeIsReadyAndStillCovered) {
  const Device& before = Device::Current();
  // Built from the root, app and facts in use before, so that the counter is the only difference
  // the game can notice.
  const auto& device =
      Services::Provide<Device, MemoryCountingDevice>(Services::Get<Profile>().GetRoot(), before.GetApp(),
                                                      before.GetFacts(), std::make_shared<platform::RecordingShell>());
  GameSceneManager::LoadScene(SceneType::World);
  EXPECT_TRUE(AdvanceUntil([&] { return device.returns > 0; }));
  EXPECT_EQ(GetCurrentSceneName(), "World");
  EXPECT_GT(Find<CanvasGroup>("LoadingScreen")->GetAlpha(), 0.9f);

  // A scene loaded over it is no change.
  EXPECT_TRUE(AdvanceUntil([] { return !IsCovered(); }));
  AddScene("Overlay", "{}");
  Scenes::Load("Overlay", LoadMode::Additive);
  Advance(1s);
  // The count is still 1, after the change to World and the additive load.
  EXPECT_EQ(device.returns, 1);
}

TEST_F(SceneFlowTest, AMissingOrBrokenSceneLeavesTheCurrentOnePlayable) {
  // None has no scene of its own: the name made from it, Level_None, is reported, and neither the
  // cover nor the previous scene's name is touched.
  GameSceneManager::LoadScene(LevelType::None);
  ExpectError("Level_None");
  EXPECT_FALSE(IsCovered());
  EXPECT_TRUE(PreviousSceneName.empty());

  AddScene("Broken", "{");
  CurrentSceneSuffix = "1";
  // A stage may already have set the suffix for the coming scene when loading fails. The id
  // Street_1 below shows that the value from before the request is put back.
  OnBeforeSceneLoadStage3Action.Add(TheRun(), [] { CurrentSceneSuffix = "2"; });
  GameSceneManager::LoadScene("Broken");
  Advance(1s);
  ExpectError("cannot be loaded");
  EXPECT_EQ(GetCurrentSceneId(), "Street_1");
  EXPECT_FALSE(IsCovered());

  // Works only if input came back after the failure, since a request switches it off.
  Tap("BackButton");
  Advance(1s);
  EXPECT_EQ(GetCurrentSceneName(), "World");
}

TEST_F(SceneFlowTest, TheBackButtonKeepsOutOfARecording) {
  // Looks the button up at each call, because loading Street again replaces it.
  const auto scale = [] { return Find("BackButton")->GetLocalScale().x; };
  ScreenRecordingManager::OnCountdownAction();
  Advance(0.3s);
  EXPECT_NEAR(scale(), 0, 1e-3f);

  // The flag is set before the scene loads, so the new button has to start hidden, with no
  // countdown event to tell it.
  ScreenRecordingManager::IsRecordingStatic = true;
  LoadScene("Street");
  Step(2);
  EXPECT_NEAR(scale(), 0, 1e-3f);

  ScreenRecordingManager::OnCancelRecordingAction();
  Advance(0.3s);
  EXPECT_NEAR(scale(), 1, 1e-3f);
}

TEST_F(SceneFlowTest, TheBackKeyPressesTheButtonUnlessItIsCovered) {
  // Cover comes after the button in the canvas and stretches over it, so the key is held to the
  // same rule as a finger: what cannot be touched is not pressed.
  Find("Cover")->SetActive(true);
  Back();
  Advance(1s);
  EXPECT_EQ(GetCurrentSceneName(), "Street");

  Find("Cover")->SetActive(false);
  Back();
  Advance(1s);
  EXPECT_EQ(GetCurrentSceneName(), "World");
  EXPECT_TRUE(Contains(GetSounds(), "Button Click 1"));
}

/// With the real renderer, which draws only what is captured.
class PagesBehindTheCoverTest : public GameTest {
 protected:
  // The device is provided before the base class goes on with the launch, so that its work already
  // meets this renderer.
  void OnLaunched() override {
    Services::Provide<RenderDevice, platform::OffscreenDevice>();
    GameTest::OnLaunched();
  }
};

TEST_F(PagesBehindTheCoverTest, TheCoverLiftsOnceThePagesAreReadyAlsoWhenOneIsBroken) {
  // The folder in a sprite's name decides its page: shop/sign is on atlas/shop.png and stall/sign
  // on atlas/stall.png, so one page can be damaged alone.
  AddSprite("shop/sign", Image({40, 40}, Color32::From({1, 0, 0})));
  AddSprite("stall/sign", Image({40, 40}, Color32::From({0, 1, 0})));
  AddFile("atlas/stall.png", "damaged");
  AddScene("Shop", R"({"children": [{"name": "Camera", "components": {"Camera": {}}},
    {"name": "Sign", "sprite": "shop/sign"}, {"name": "Stall", "position": [30, 0], "sprite": "stall/sign"}]})");
  GameSceneManager::LoadScene("Shop");
  // Stops at the first frame in which the cover fades. The broken page has been reported once by
  // then, although its sprite stands off to the side at x = 30.
  AdvanceUntil([] { return GetCurrentSceneName() == "Shop" && Find<CanvasGroup>("LoadingScreen")->GetAlpha() < 1; });
  EXPECT_EQ(ExpectError("atlas/stall.png"), 1);

  // What is read again from now on would be damaged too.
  AddFile("atlas/shop.png", "damaged");
  Graphics::CaptureScreen();
  EXPECT_TRUE(AdvanceUntil([] { return !LoadingScreenManager::Instance->IsScreenShown(); }));
}

// No worker can make this page, nor can the copy of its sprite ahead of the view: the player is not left waiting.
TEST_F(PagesBehindTheCoverTest, TheCoverLiftsWhenASpriteCannotBeCopiedAhead) {
  // The entry claims a page 100000 pixels wide while its file holds 8x8, so the failure comes from
  // the claimed size and not from a damaged image.
  AddFile("atlas/huge.json", R"({"pages": [{"file": "atlas/huge.png", "size": [100000, 8]}],
    "sprites": {"flag": {"page": 0, "rect": [0, 0, 8, 8], "size": [8, 8], "pivot": [4, 4]}}})");
  AddFile("atlas/huge.png", Image({8, 8}).EncodePng());
  AddSprite("shop/sign", Image({40, 40}, Color32::From({1, 0, 0})));
  AddScene("Shop", R"({"children": [{"name": "Camera", "components": {"Camera": {}}},
    {"name": "Flag", "position": [30, 0], "sprite": "huge/flag"}, {"name": "Sign", "sprite": "shop/sign"}]})");
  GameSceneManager::LoadScene("Shop");
  EXPECT_TRUE(AdvanceUntil([] { return !LoadingScreenManager::Instance->IsScreenShown(); }, 5s));
  EXPECT_GE(ExpectError("100000x8"), 1);
  // What was copied ahead with it shows.
  const Image screen = Graphics::CaptureScreen();
  // The sign stands at the origin, so the middle of the screen is red if its page was made despite
  // the failure of the other.
  EXPECT_EQ(screen.At(screen.width / 2, screen.height / 2), Color32::From({1, 0, 0}));
}

/// Its pages are never done.
class EndlessPagesDevice : public testing_support::BlankRenderDevice {
 public:
  // False means that the pages are not ready, so only the time limit can lift the cover.
  bool AwaitPages(std::chrono::milliseconds) override { return false; }
};

class EndlessPagesTest : public GameTest {
 protected:
  void OnLaunched() override {
    Services::Provide<RenderDevice, EndlessPagesDevice>();
    GameTest::OnLaunched();
  }
};

TEST_F(EndlessPagesTest, TheCoverKeepsTurningWhileThePagesAreMadeAndLiftsByTheLimit) {
  AddScene("Shop", "{}");
  GameSceneManager::LoadScene("Shop");
  AdvanceUntil([] { return GetCurrentSceneName() == "Shop"; });
  const double loadedAt = Time::GetRealTime();
  const auto hours = [] { return Find("LoadingScreen/Clock/Hours")->GetLocalRotation(); };
  const float before = hours();

  Advance(0.6s);
  EXPECT_TRUE(LoadingScreenManager::Instance->IsScreenShown());
  // Waiting for pages must not hold up the frames: 0.6 s of play takes 0.6 s of real time.
  EXPECT_NEAR(Time::GetRealTime() - loadedAt, 0.6, 0.02);
  // The hand turns 240 degrees a second, so 144 in 0.6 s. The remainder folds a reading that
  // passed the full circle: from 350 to 134 is -216, which becomes 144.
  EXPECT_NEAR(std::abs(std::remainder(hours() - before, 360.0f)), 144, 10);

  EXPECT_TRUE(AdvanceUntil([] { return !LoadingScreenManager::Instance->IsScreenShown(); }, 3s));
  EXPECT_LT(Time::GetRealTime() - loadedAt, 3.4);
  EXPECT_TRUE(WasLogged("not ready in time"));
}

}  // namespace
}  // namespace game
