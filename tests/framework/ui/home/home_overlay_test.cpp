/*
 * Checks when the home overlay brings its more-games button, what the button shows without the
 * network, and how it leads into the library and back. HomeLayout holds the overlay back until the
 * library is ready, no cloud service is named, or three seconds have passed. The tests set up one
 * of these states, then move game time on and look for the button. The library instance and the
 * cloud settings are shared by the whole process, so a test that changes them puts them back.
 */
#include "cloud/client/cloud_settings.h"
#include "cloud/client/mivo_cloud_manager.h"
#include "cloud/client/user.h"
#include "engine/ui/canvas_group.h"
#include "features/library/data/library_data_manager.h"
#include "features/library/screen/library_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/ui/home/home_layout.h"
#include "framework/ui/home/more_games_button.h"
#include "framework/ui/layout/scene_buttons_canvas_base.h"
#include "framework/windows/window_manager.h"
#include "support/game_test.h"

namespace mivo {
namespace {

class HomeOverlayTest : public GameTest {
 protected:
  void SpawnOverlay() {
    // HomeLayout brings in the canvas named here by itself once its wait is over, so the buttons
    // need not exist when this returns.
    Spawn(R"({"components": {"HomeLayout": {"_canvasTemplate": "@MivoCore/Prefabs/HomeButtonsCanvas"}}})");
  }
  /// The library is ready once a refresh has ended, here without the network.
  bool LoadHomeUntilTheButtonShowsItsGame() {
    LoadScene("Home");
    User::OnCloudSyncedWithClientChanges();
    // The button can exist before it has a picture, so the texture name is polled as well. The
    // result is false if that never comes about, and callers assert on it.
    return AdvanceUntil([] {
      const Ref<MoreGamesButton> button = Scenes::FindFirst<MoreGamesButton>();
      return button && !button->GetUsedTextureName().empty();
    });
  }
  static bool IsMoreGamesButtonShown() {
    const Ref<MoreGamesButton> button = Scenes::FindFirst<MoreGamesButton>();
    // Existing is not enough: the button may be there while still transparent, and it counts as
    // shown at full alpha. No button at all gives false.
    return button && button->GetComponent<CanvasGroup>()->GetAlpha() == 1;
  }
};

TEST_F(HomeOverlayTest, TheOverlayWaitsThreeSecondsAtMostForTheLibrary) {
  // Without an instance the library cannot report that it is ready, so the wait runs to its limit.
  // The local reference keeps the manager for the end of the test.
  const Ref<LibraryDataManager> library = std::exchange(LibraryDataManager::Instance, {});
  Spawn(R"({"components": {"HomeLayout": {"_canvasTemplate": "@MivoCore/Prefabs/HomeButtonsCanvas"}}})");
  Advance(2.9s);
  EXPECT_FALSE(Scenes::FindObject("MoreGamesButton"));
  // 2.9 seconds lie just under the limit of three, and 2.9 + 0.2 = 3.1 just over it.
  Advance(0.2s);
  EXPECT_TRUE(Scenes::FindObject("MoreGamesButton"));
  // Reached even after a failed check, because the checks above are EXPECTs, which do not leave
  // the test.
  LibraryDataManager::Instance = library;
}

TEST_F(HomeOverlayTest, AReadyLibraryLetsTheOverlayComeAtOnce) {
  User::OnCloudSyncedWithClientChanges();
  // The library has to be ready before the overlay is spawned, or the single step below would not
  // be enough.
  ASSERT_TRUE(AdvanceUntil([] { return LibraryDataManager::Instance->IsReady(); }));
  Spawn(R"({"components": {"HomeLayout": {"_canvasTemplate": "@MivoCore/Prefabs/HomeButtonsCanvas"}}})");
  Step();
  // Inactive objects count too: the question is whether the button has been made, not whether it
  // can be seen yet.
  EXPECT_TRUE(Scenes::FindObject("MoreGamesButton", Include::Inactive));
  EXPECT_FALSE(Scenes::FindObject("ParentsButton", Include::Inactive)) << "the hub has the grown-ups' button";
  ExpectError("responseText is null or empry!");
  ExpectError("result[Error]");
}

TEST_F(HomeOverlayTest, TheFeaturedGameShowsOfflineAndTheButtonOpensTheLibrary) {
  ASSERT_TRUE(LoadHomeUntilTheButtonShowsItsGame());
  const std::string name = Scenes::FindFirst<MoreGamesButton>()->GetUsedTextureName();
  // The one reference is the button's own. Destroying the button further down must give it back,
  // which takes the count from 1 to 0.
  EXPECT_EQ(LibraryManager::GetTextureOutsideOfSceneRefCount(name), 1);
  EXPECT_TRUE(Find<SpriteImage>("MoreGamesButton/Icon")->IsEnabled());

  // The same call lands on a different audio source depending on the scene: key 0 at home, and the
  // largest int32 once the library is open.
  WindowManager::PlaySound("Library_ButtonClick");
  EXPECT_TRUE(SoundManager::instance->GetAudioSources().Contains(0));
  EXPECT_FALSE(SoundManager::instance->GetAudioSources().Contains(std::numeric_limits<int32_t>::max()));

  int clicks = 0;
  MoreGamesButton::OnClickAction.Add(TheRun(), [&] { ++clicks; });
  Advance(1s);
  Tap("MoreGamesButton/Logo");
  Step(2);
  EXPECT_EQ(clicks, 1);
  ASSERT_TRUE(AdvanceUntil([] { return *LibraryManager::IsSceneOpen; }));
  WindowManager::PlaySound("Library_ButtonClick");
  EXPECT_TRUE(SoundManager::instance->GetAudioSources().Contains(std::numeric_limits<int32_t>::max()));

  Scenes::FindFirst<MoreGamesButton>()->GetObject().Destroy();
  // The reference count is read a frame after the destruction.
  Step();
  EXPECT_EQ(LibraryManager::GetTextureOutsideOfSceneRefCount(name), 0);
  // The cloud's requests fail without the network.
  ExpectError("responseText is null or empry!");
  ExpectError("result[Error]");
}

TEST_F(HomeOverlayTest, OfflineTheButtonOpensTheLibraryUnderTheBarWithoutItsHeaderAndBackReturnsHome) {
  ASSERT_TRUE(LoadHomeUntilTheButtonShowsItsGame());
  Advance(1s);
  ASSERT_TRUE(Scenes::FindObject("Bar/Header"));
  // Empties the record, so that the count below covers only what is heard from the tap on.
  TakeSounds();
  Tap("MoreGamesButton/Logo");
  // Polled while the library is still loading, so the instance is tested before it is used.
  ASSERT_TRUE(AdvanceUntil([] { return LibraryManager::Instance && LibraryManager::Instance->FeaturedSection(); }));
  Advance(1s);
  EXPECT_EQ(std::ranges::count(TakeSounds(), "MIVO_Voice_8"), 1) << "once the screen is built";
  EXPECT_FALSE(Scenes::FindObject("Bar/Header"));

  Back();
  ASSERT_TRUE(AdvanceUntil([] { return !LibraryManager::Instance; }));
  EXPECT_FALSE(*LibraryManager::IsSceneOpen);
  EXPECT_EQ(Scenes::GetActive().GetName(), "Home");
  EXPECT_TRUE(Scenes::FindObject("Bar/Header"));
  ExpectError("responseText is null or empry!");
  ExpectError("result[Error]");
}

TEST_F(HomeOverlayTest, WithoutACloudServiceTheShippedCatalogueBringsTheButtonAtOnce) {
  // Both preconditions matter: with no host and a library that is not ready, the button can come
  // at once only because there is no service to wait for.
  ASSERT_TRUE(MivoCloudManager::Instance->GetHost().empty());
  ASSERT_FALSE(LibraryDataManager::Instance->IsReady()) << "no refresh can end without a service";
  SpawnOverlay();
  Step();
  EXPECT_TRUE(Scenes::FindObject("MoreGamesButton", Include::Inactive)) << "no three seconds' wait";
  Advance(1s);
  EXPECT_TRUE(IsMoreGamesButtonShown());
  // The picture's name may arrive later than the button itself, so it gets a wait of its own.
  ASSERT_TRUE(WaitUntil([] { return !Scenes::FindFirst<MoreGamesButton>()->GetUsedTextureName().empty(); }));
  EXPECT_FALSE(WasLogged("HomeLayout: safeTimer > MAX_TIME_TO_WAIT"));
}

TEST_F(HomeOverlayTest, WithACloudServiceTheButtonWaitsForTheRefreshedCatalogue) {
  // The override is static and would carry over into later tests. A destructor also runs when an
  // ASSERT returns early.
  struct Restore {
    ~Restore() { CloudSettings::Override(std::nullopt); }
  } restore;
  CloudSettings::Override(CloudSettings{.apiHost = "http://127.0.0.1:1", .localHostUrl = "http://127.0.0.1:1/"});
  ASSERT_FALSE(MivoCloudManager::Instance->GetHost().empty());
  SpawnOverlay();
  // Just past the limit of three seconds: the overlay now comes because the timer ran out, which
  // the log line confirms.
  Advance(3.1s);
  ASSERT_TRUE(Scenes::FindObject("MoreGamesButton", Include::Inactive));
  EXPECT_TRUE(WasLogged("HomeLayout: safeTimer > MAX_TIME_TO_WAIT"));
  // About five seconds in, the button exists but is still not shown. The time limit frees the
  // overlay, not this button.
  Advance(2s);
  EXPECT_FALSE(IsMoreGamesButtonShown()) << "the held catalogue may be replaced";
}

}  // namespace
}  // namespace mivo
