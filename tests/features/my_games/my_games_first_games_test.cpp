/*
 * Checks the my-games screen on a device with none of the maker's other games: the line it shows,
 * that line's width and language, and the interactions recorded for analytics. Each test goes
 * through Open, which waits for the screen's instance and then gives it half a second before
 * anything is read.
 */
#include "cloud/analytics/analytics_test.h"
#include "engine/core/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "features/my_games/my_games_suggestions.h"
#include "features/my_games/my_games_view.h"

namespace mivo {
namespace {

using ::testing::Contains;

/// My games on a device where the shipped catalogue finds no other of the maker's games.
class MyGamesFirstGamesTest : public AnalyticsTest {
 protected:
  void OnLaunched() override {
    AnalyticsTest::OnLaunched();
    Spawn(R"({"components": {"EventSystem": {}}})");
  }
  void Open() {
    MyGamesView::OpenScene();
    WaitUntil([] { return bool(MyGamesSuggestions::Instance); });
    Advance(0.5s);
  }
};

TEST_F(MyGamesFirstGamesTest, WithOnlyThisGameTheScreenSaysWhereTheOthersWillGoAndCountsIt) {
  Open();
  ASSERT_TRUE(Find("FirstGames")->IsActiveInHierarchy());
  EXPECT_EQ(Find<Text>("FirstGames/Text")->GetText(), "Your Tavro games live here. Find a new one below!")
      << "the app's own text for the screens";
  EXPECT_THAT(Interactions(), Contains(R"(["Number_Of_Install_Games_On_Device","1","User_Games","[100]"])"));
  EXPECT_THAT(Interactions(), Contains(R"(["Screen_Enabled","MyGames"])"));
  EXPECT_EQ(Find<RectTransform>("FirstGames/Text")->GetSizeDelta().x, 1100);
}

TEST_F(MyGamesFirstGamesTest, OnAHebrewDeviceTheLineIsHebrewReadFromTheRight) {
  // The locale is changed before the relaunch, so that the app starts up with it.
  _facts.locale = {"he", "IL"};
  Relaunch();
  Open();
  // The expected text is in display order, letters turned round, which is why the exclamation mark
  // comes first.
  EXPECT_EQ(Find<Text>("FirstGames/Text")->GetText(), "!הטמל שדח קחשמ ואצמ .ןאכ םירג ךלש ורבאט יקחשמ");
}

TEST_F(MyGamesFirstGamesTest, OnASquarerScreenTheLineIsNarrowerSoThatItFits) {
  Screen::SetSize({1024, 768});
  Open();
  EXPECT_EQ(Find<RectTransform>("FirstGames/Text")->GetSizeDelta().x, 860);
  // The size is set by a static call and not by the fixture, so the test sets a wide one again
  // itself.
  Screen::SetSize({1280, 720});
}

}  // namespace
}  // namespace mivo
