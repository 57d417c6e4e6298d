/*
 * Checks the moves between screens and the turns of the device, both of which run over several
 * frames and finish through the loader or the manager. Tests start a move or a turn, let time pass
 * with Step or Advance, and then look at positions, scenes, the cover or the collected answers.
 * Each test works on the singletons of a launched game.
 */
#include "framework/screens/screen_loader.h"
#include "framework/screens/screen_orientation_manager.h"
#include "framework/utils/platform.h"
#include "framework/windows/window_manager.h"
#include "support/game_test.h"

namespace mivo {
namespace {

using ::testing::ElementsAre;

class ScreenLoaderTest : public GameTest {
 protected:
  // The scenes are added after the base class has launched the game and before "One" is loaded.
  // Each holds a Canvas with one stretched child named after the scene, which is how the tests
  // tell old from new.
  void OnLaunched() override {
    GameTest::OnLaunched();
    for (const char* name : {"One", "Two"}) {
      AddScene(name, fmt::format(R"({{"children": [{{"name": "Canvas", "canvas": {{"sortingOrder": 4}},
                                      "children": [{{"name": "{}", "rect": "stretch"}}]}}]}})",
                                 name));
    }
    LoadScene("One");
  }
  static ScreenLoader& Loader() { return *ScreenLoader::instance; }
};

TEST_F(ScreenLoaderTest, TheBackKeySlidesBothScreensAndIsIgnoredMeanwhile) {
  WindowManager::instance->AddNameBackScene({{"One", {"Two", true}}, {"Two", {"Home"}}});
  Back();
  Advance(0.2s);
  const float oldX = Find("One")->GetLocalPosition().x;
  EXPECT_GT(oldX, 0);
  // The screens move side by side, one width apart. With a width of 1000, "One" at 300 means that
  // "Two" is at -700.
  EXPECT_NEAR(oldX - Find("Two")->GetLocalPosition().x, Find<RectTransform>("Two")->GetWidth(), 1);

  // Were this second press taken, the move would go on from "Two" to "Home" and the checks below
  // would not find "Two" at rest.
  Back();
  Advance(0.5s);
  EXPECT_FALSE(Loader().IsLoadingScreen());
  EXPECT_FALSE(Scenes::FindObject("One"));
  EXPECT_THAT(Find("Two")->GetLocalPosition(), IsNear({0, 0}));
  EXPECT_EQ(Find<Canvas>("Canvas")->GetSortingOrder(), 4);
}

TEST_F(ScreenLoaderTest, AMoveEndsEvenWithoutASceneOrACanvas) {
  // A scene that does not exist costs an error in the log, and the old screen stays.
  Loader().MoveToScene("Nowhere", ScreenTransitionDirection::Left, 1, ScreenTransition::Slide);
  Step(2);
  ExpectError("Nowhere");
  EXPECT_EQ(Find("One")->GetScene()->GetName(), "One");

  // The empty scene has no canvas to slide in, yet the loader must finish and let go of the old
  // scene, or it would count as loading from then on.
  Loader().MoveToScene(std::string(kEmptyScene), ScreenTransitionDirection::Left, 1, ScreenTransition::Slide);
  Step(2);
  EXPECT_FALSE(Loader().IsLoadingScreen());
  EXPECT_FALSE(Scenes::FindObject("One"));
}

class OrientationTest : public GameTest {
 protected:
  static ScreenOrientationManager& Manager() { return *ScreenOrientationManager::Instance; }
  static bool IsCovered() { return Find("ScreenOrientationManager/Cover")->IsActiveSelf(); }

  // What the callbacks reported, in order of arrival: true for a turn that was completed, false
  // for one that was given up.
  std::vector<bool> _answers;
  Callback<bool> Answer() {
    return {TheRun(), [this](bool hasTurned) { _answers.push_back(hasTurned); }};
  }
};

TEST_F(OrientationTest, TurnsBehindTheCoverAndBack) {
  Manager().EnterPortrait(Answer(), true);
  // Asked for while the turn to portrait is still under way, this does not win: three frames later
  // the screen is portrait. Of the three callbacks handed over in this test, two answers are
  // expected.
  Manager().EnterLandscape(Answer());
  Step(3);
  EXPECT_TRUE(Utils::IsPortrait());
  EXPECT_TRUE(IsCovered());
  EXPECT_FLOAT_EQ(WindowManager::instance->GetComponent<RectTransform>()->GetWidth(), 1024);

  Manager().ReturnToGameOrientationIfNeeded(Answer());
  Step(3);
  EXPECT_TRUE(Utils::IsLandscape());
  EXPECT_FALSE(IsCovered());
  EXPECT_THAT(_answers, ElementsAre(true, true));
}

TEST_F(OrientationTest, GivesUpOnAScreenThatDoesNotTurn) {
  Manager().EnterPortrait(Answer(), true);
  // Goes past the manager straight to the platform, so the portrait screen it waits for does not
  // come. Within 3.2 seconds it has to stop waiting, answer false and lift the cover.
  Orientation::Request(ScreenOrientation::LandscapeLeft);
  Advance(3.2s);
  ExpectError("for too long!");
  EXPECT_THAT(_answers, ElementsAre(false));
  EXPECT_FALSE(IsCovered());
}

TEST_F(OrientationTest, ReportsOnlyTurnsOfTheGamesOwnKind) {
  using enum DeviceOrientation;
  std::vector<DeviceOrientation> heard;
  ScreenOrientationManager::OnOrientationChange.Add(TheRun(), [&](DeviceOrientation held) { heard.push_back(held); });
  // One report is expected from five positions. The first LandscapeLeft brings none, Portrait and
  // FaceUp are not landscape, and the last LandscapeRight repeats the one already reported, even
  // with FaceUp in between.
  for (const DeviceOrientation held : {LandscapeLeft, Portrait, LandscapeRight, FaceUp, LandscapeRight}) {
    Orientation::SetDevice(held);
    Step(2);
  }
  EXPECT_THAT(heard, ElementsAre(LandscapeRight));
}

}  // namespace
}  // namespace mivo
