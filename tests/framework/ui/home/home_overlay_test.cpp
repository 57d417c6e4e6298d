#include "cloud/client/user.h"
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

class HomeOverlayTest : public GameTest {};

TEST_F(HomeOverlayTest, TheOverlayWaitsThreeSecondsAtMostForTheLibrary) {
  const Ref<LibraryDataManager> library = std::exchange(LibraryDataManager::Instance, {});
  Spawn(R"({"components": {"HomeLayout": {"_canvasTemplate": "@MivoCore/Prefabs/HomeButtonsCanvas"}}})");
  Advance(2.9s);
  EXPECT_FALSE(Scenes::FindObject("MoreGamesButton"));
  Advance(0.2s);
  EXPECT_TRUE(Scenes::FindObject("MoreGamesButton"));
  LibraryDataManager::Instance = library;
}

TEST_F(HomeOverlayTest, AReadyLibraryLetsTheOverlayComeAtOnce) {
  User::OnCloudSyncedWithClientChanges();
  ASSERT_TRUE(AdvanceUntil([] { return LibraryDataManager::Instance->IsReady(); }));
  Spawn(R"({"components": {"HomeLayout": {"_canvasTemplate": "@MivoCore/Prefabs/HomeButtonsCanvas"}}})");
  Step();
  EXPECT_TRUE(Scenes::FindObject("MoreGamesButton", Include::Inactive));
  EXPECT_FALSE(Scenes::FindObject("ParentsButton", Include::Inactive)) << "the hub has the grown-ups' button";
  ExpectError("responseText is null or empry!");
  ExpectError("result[Error]");
}

TEST_F(HomeOverlayTest, TheFeaturedGameShowsOfflineAndTheButtonOpensTheLibrary) {
  LoadScene("Home");
  // The library is ready once a refresh has ended, here without the network.
  User::OnCloudSyncedWithClientChanges();
  ASSERT_TRUE(AdvanceUntil([] {
    const Ref<MoreGamesButton> button = Scenes::FindFirst<MoreGamesButton>();
    return button && !button->GetUsedTextureName().empty();
  }));
  const std::string name = Scenes::FindFirst<MoreGamesButton>()->GetUsedTextureName();
  EXPECT_EQ(LibraryManager::GetTextureOutsideOfSceneRefCount(name), 1);
  EXPECT_TRUE(Find<SpriteImage>("MoreGamesButton/Icon")->IsEnabled());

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
  Step();
  EXPECT_EQ(LibraryManager::GetTextureOutsideOfSceneRefCount(name), 0);
  // The cloud's requests fail without the network.
  ExpectError("responseText is null or empry!");
  ExpectError("result[Error]");
}

}  // namespace
}  // namespace mivo
