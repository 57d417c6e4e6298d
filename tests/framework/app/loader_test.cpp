/*
 * Checks what the loader makes in three situations: a normal start, loading on top of a running
 * scene, and a home scene opened directly in the editor. The stored launch count tells them apart,
 * since it rises only when the app really starts through the loader.
 */
#include "framework/app/loader.h"

#include "engine/device/device.h"
#include "engine/storage/stored_settings.h"
#include "framework/app/native_events_receiver.h"
#include "framework/app/settings_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/ui/layout/scene_buttons_canvas_base.h"
#include "framework/utils/platform.h"
#include "support/game_test.h"

namespace mivo {
namespace {

using LoaderTest = GameTest;

TEST_F(LoaderTest, EachStartIsCountedAndMakesThePlatformsOwnManagers) {
  EXPECT_TRUE(Utils::IsFirstAppLaunch());
  EXPECT_FALSE(NativeEventsReceiver::Instance);

  // The platform has to be set before the relaunch, because the managers are chosen during the
  // start.
  _facts.platform = Platform::IOS;
  Relaunch();
  EXPECT_EQ(StoredSettings::GetInt("mivocore_app_launch"), 2);
  EXPECT_EQ(Find<NativeEventsReceiver>("/NativeEventsReceiver"), NativeEventsReceiver::Instance);
}

TEST_F(LoaderTest, OnTopOfAnotherSceneItOnlyMakesWhatIsMissing) {
  // Leaves a gap for the loader to fill; the managers that are still there must not be made twice.
  SoundManager::instance->GetObject().Destroy();
  Step();
  Scenes::Load(Loader::kSceneName, LoadMode::Additive);
  Step(5);

  EXPECT_TRUE(SoundManager::instance);
  EXPECT_FALSE(WasLogged("A SettingsManager component already exists"));
  EXPECT_EQ(Scenes::GetActive().GetName(), kEmptyScene);
  // Still the count of the first start: the additive load is no launch.
  EXPECT_EQ(StoredSettings::GetInt("mivocore_app_launch"), 1);
}

using DirectStartTest = AppTest;

TEST_F(DirectStartTest, AHomeSceneOpenedInTheEditorFetchesTheManagersAndTheKeepAliveObjects) {
  _facts.platform = Platform::Editor;
  Relaunch();
  Spawn(R"({"components": {"HomeLayout": {"_canvasTemplate": "@MivoCore/Prefabs/HomeButtonsCanvas"}}})");
  ASSERT_TRUE(AdvanceUntil(&SceneButtonsCanvasBase::IsReady));
  Step(3);

  EXPECT_FALSE(Scenes::FindLoaded(Loader::kSceneName));
  // The managers came without the loader's scene, so no launch was counted.
  EXPECT_EQ(StoredSettings::GetInt("mivocore_app_launch"), 0);
  for (const Ref<SceneObject>& original : SettingsManager::ExtraSettings().keepAliveObjects)
    EXPECT_TRUE(Scenes::FindObject(original->GetName())) << original->GetName();
}

}  // namespace
}  // namespace mivo
