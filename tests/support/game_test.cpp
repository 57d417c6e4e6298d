/*
 * Takes each launch through the loader scene and waits until the empty scene is active. The scene
 * and the splash override must be in place before the loader starts, because the override is what
 * leads on to the empty scene.
 */
#include "support/game_test.h"

#include "framework/app/loader.h"

namespace testing_support {

void GameTest::OnLaunched() {
  using mivo::Loader;
  AddScene(kEmptyScene, "{}");
  Loader::OverrideLoadCompanySplash.Set(TheRun(), [] {
    Scenes::Load(kEmptyScene);
    return true;
  });
  Scenes::Load(Loader::kSceneName);
  AdvanceUntil([] { return Scenes::GetActive().GetName() == kEmptyScene; });
}

}  // namespace testing_support
