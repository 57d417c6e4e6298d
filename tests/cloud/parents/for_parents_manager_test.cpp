#include "cloud/parents/for_parents_manager.h"

#include <nlohmann/json.hpp>

#include "cloud/client/cloud_test.h"
#include "cloud/client/user.h"
#include "cloud/parents/parents_settings.h"
#include "cloud/parents/react_screen_scaler.h"
#include "engine/ui/text.h"
#include "framework/storage/keychain_manager.h"
#include "framework/utils/jwt_service.h"
#include "framework/windows/message.h"
#include "framework/windows/window_manager.h"
#include "platform/desktop/web_page_process.h"
#include "support/virtual_display.h"

namespace mivo {
namespace {

/// A game whose parents' area is the stand-in's.
class ParentsTest : public CloudTest {
 protected:
  ParentsTest() { ParentsSettings::Override(ParentsSettings{.localHostUrl = _cloud.GetParentsUrl()}); }
  ~ParentsTest() override { ParentsSettings::Override(std::nullopt); }

  // The page address carries the device token and is signed with the device's passphrase, so the
  // area is opened only after the registration has ended.
  void FinishInit() {
    WaitUntil([] { return !*User::IsInitInProgress; });
  }

  /// From the empty scene, and until the area has shown what it shows.
  void Open(std::string_view path = {}) {
    ForParentsManager::OpenScene(path);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(AdvanceUntil([] { return Scenes::GetActive().GetName() == "ForParents"; }));
  }

  // Joins title, text and button label so that one comparison covers the whole window. With no
  // message it returns early, before looking up panel objects that would not be there.
  static std::string MessageText() {
    const auto messages = Scenes::FindAll<Message>();
    if (messages.empty()) return "";
    return Find<Text>("Panel/Title")->GetText() + " / " + Find<Text>("Panel/Text")->GetText() + " / " +
           Find<Text>("Panel/Confirm/Label")->GetText();
  }

  // Leaving must both bring back the empty scene and clear the open flag. With the flag still set,
  // the next OpenScene would be refused as already open.
  void ExpectMessageThatReturns(std::string_view text) {
    ASSERT_TRUE(WaitUntil([] { return !Scenes::FindAll<Message>().empty(); }));
    Step(30);
    EXPECT_EQ(MessageText(), text);
    Tap("Panel/Confirm");
    EXPECT_TRUE(AdvanceUntil([] { return Scenes::GetActive().GetName() == std::string(kEmptyScene); }));
    EXPECT_FALSE(*ForParentsManager::IsSceneOpen);
  }
};

TEST_F(ParentsTest, OfflineTheAreaSaysSoAndItsButtonReturnsToTheSceneBefore) {
  FinishInit();
  // Names under .invalid are reserved and do not resolve, so the area is unreachable whatever
  // network the test machine has.
  ParentsSettings::Override(ParentsSettings{.localHostUrl = "http://parents.invalid"});
  Open();
  // Read before the button is tapped, since the tap adds its click after the notification sound.
  EXPECT_EQ(TakeSounds().back(), "soundNotif");
  ExpectMessageThatReturns("Error / No internet connection / OK");
  EXPECT_THAT(TakeSounds(), ::testing::Contains("Library_ButtonClick"));
}

TEST_F(ParentsTest, ABuildThatNamesNoAreaCountsAsOffline) {
  FinishInit();
  // Without an override the build's own settings apply, and they name no address here.
  ParentsSettings::Override(std::nullopt);
  Open();
  ExpectMessageThatReturns("Error / No internet connection / OK");
}

TEST_F(ParentsTest, WithoutADisplayTheDeviceIsUnsupportedAndTheGamePlaysOn) {
  FinishInit();
  Open();
  ExpectMessageThatReturns("Error / Unsupported Device / OK");
}

TEST_F(ParentsTest, OpeningTwiceAndLeavingByTheBackKey) {
  FinishInit();
  Open();
  ForParentsManager::OpenScene();
  EXPECT_TRUE(WasLogged("ForParents is already open!"));
  WaitUntil([] { return !Scenes::FindAll<Message>().empty(); });
  // The message is destroyed and not confirmed, because its button would leave the area, which the
  // rest of the test still needs open.
  Scenes::FindAll<Message>().front()->GetObject().Destroy();
  Step(2);

  // While the area is open, waiting for the cloud shows its own indicator.
  Utils::ShowAvalibleLoading();
  EXPECT_TRUE(Find("ForParents/Loading")->IsActiveSelf());
  EXPECT_FALSE(Find("ClickBlocker")->IsActiveSelf());
  Utils::HideAvalibleLoading();
  EXPECT_FALSE(Find("ForParents/Loading")->IsActiveSelf());

  Back();
  EXPECT_TRUE(AdvanceUntil([] { return Scenes::GetActive().GetName() == std::string(kEmptyScene); }));
  EXPECT_FALSE(*ForParentsManager::IsSceneOpen);
}

TEST_F(ParentsTest, ThePageAddressCarriesASignedTokenAndStaysOnTheArea) {
  FinishInit();
  Open();
  ForParentsManager& area = *ForParentsManager::Instance;
  const std::string base = _cloud.GetParentsUrl();
  // The token starts four characters after the start of "jwt=". The first '&' of the address ends
  // it, because jwt is the first parameter.
  const auto tokenOf = [](std::string_view url) {
    const size_t start = url.find("jwt=") + 4;
    return std::string(url.substr(start, url.find('&') - start));
  };

  // An empty path and "/" both mean the start page, and the '&' after the token stays even when no
  // query follows it.
  for (const std::string_view path : {"", "/"}) {
    const std::string url = area.CreateUrlToLoad(path);
    EXPECT_EQ(url, base + "/?jwt=" + tokenOf(url) + "&") << path;
  }
  // The token goes in front of the path's own query, so "?tab=new one" comes out as
  // "&tab=new%20one" behind it.
  const std::string url = area.CreateUrlToLoad("/games/all/?tab=new one");
  EXPECT_EQ(url, base + "/games/all/?jwt=" + tokenOf(url) + "&tab=new%20one");

  // The game id and build number are copied from the payload itself, so their values are not
  // tested, but installed_games must hold exactly that game id. Since whole objects are compared,
  // an additional key such as access_token would fail the test.
  const std::optional<std::string> payload = JWTService::Decode(tokenOf(url), User::GetJwtPassphrase(), true);
  ASSERT_TRUE(payload);
  EXPECT_EQ(
      Json::parse(*payload).dump(),
      Json::parse(fmt::format(R"({{"device_token": "{}", "mivocore_version": 106, "game_id": {}, "build_number": {},
                                       "cms_version": 6, "installed_games": [{}], "platform": 2, "is_web_view": true}})",
                              User::GetDeviceToken(), Json::parse(*payload).at("game_id").get<int>(),
                              Json::parse(*payload).at("build_number").get<int>(),
                              Json::parse(*payload).at("game_id").get<int>()))
          .dump())
      << "no access token before a parent logs in";

  // The address carries the device's tokens: a path may not move it to another host.
  ParentsSettings::Override(ParentsSettings{.localHostUrl = "https://parents.example"});
  for (const std::string_view away : {"@other.host", ".other.host", ":8443", "@other.host/?a=b"}) {
    EXPECT_EQ(area.CreateUrlToLoad(away), "") << away;
  }
  EXPECT_EQ(ExpectError("leads away from the area"), 4);
  // An ordinary path must still get through under the same host, so the refusals above are not due
  // to the host.
  EXPECT_NE(area.CreateUrlToLoad("/account"), "");
  ParentsSettings::Override(ParentsSettings{.localHostUrl = base});
}

TEST(ParentsErrorTextTest, APageErrorIsCutDownToItsReason) {
  // The reason is either the text before an address or the text after "Code:"; with neither, it is
  // ERROR. Cutting at the address also keeps the token in its query out of the text.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", "ERROR"},
      {"   ", "ERROR"},
      {"ERR_NAME_NOT_RESOLVED http://parents.example/?jwt=x", "ERR_NAME_NOT_RESOLVED"},
      {"404\tCode:Not Found", "Not Found"},
      {"no address here", "ERROR"},
  };
  for (const auto& [text, reason] : cases) EXPECT_EQ(ForParentsManager::GetWebViewTextError(text), reason) << text;
}

TEST(ParentsScalerTest, TheCanvasFollowsTheDensityAndNeverDividesByZero) {
  const Vector2 base{360, 640};
  struct Case {
    Vector2Int screen;
    float dpi;
    float factor;
  };
  // The factor is density times zoom. Density is dpi / 160, rounded and at least 1; zoom is the
  // smaller ratio of screen to base times density, held between the limits 1 and 2. For 768x1024
  // at density 1 the ratios are 768 / 360 = 2.13 and 1024 / 640 = 1.6, so the height decides.
  const Case cases[] = {
      {{1080, 1920}, 480, 3},   // density 3, zoom 1
      {{1440, 2560}, 320, 4},   // density 2, zoom 2 at the most
      {{720, 1280}, 240, 2},    // 1.5 rounds to even: density 2, zoom 1
      {{720, 1280}, 400, 2},    // 2.5 rounds to even: density 2
      {{768, 1024}, 70, 1.6f},  // under 80 dpi: density 1, zoom 1.6
      {{768, 1024}, 0, 1.6f},   // an unknown density counts as 1
      {{300, 500}, 160, 1},     // the smallest zoom holds
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(ReactScreenScaler::GetScaleFactor(c.screen, c.dpi, base, 1, 2), c.factor)
        << c.screen.x << "x" << c.screen.y << " at " << c.dpi;
  }
}

/// The area in the real web view, on a display of the test's own.
class ParentsWebViewTest : public ParentsTest {
 protected:
  void OnLaunched() override {
    // Provided ahead of the base launch, so that the web view is in place before the game can ask
    // for it. The program is looked up next to the running test binary and must be built into that
    // directory.
    Services::Provide<WebViewBackend, platform::WebPageProcess>(
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tavro_web_view",
        [] { return platform::WebPagePlace{.size = {450, 800}}; });
    ParentsTest::OnLaunched();
  }

  // Belongs to this fixture only, as the tests of the base fixture count on having no display.
  VirtualDisplay _display;
};

TEST_F(ParentsWebViewTest, ThePageLogsAParentInAndClosesBackToTheGame) {
  FinishInit();
  ASSERT_FALSE(User::HasAccessToken());
  Open("/login");
  EXPECT_TRUE(WaitUntil([] { return Scenes::GetActive().GetName() == std::string(kEmptyScene); }));
  // The expected token contains the device token, which shows that the page received this device's
  // identity through its address.
  EXPECT_EQ(User::GetAccessToken(), "parent-of-" + User::GetDeviceToken());
  EXPECT_FALSE(*ForParentsManager::IsSceneOpen);
  EXPECT_EQ(_cloud.GetRejectedCount(), 0);
}

TEST_F(ParentsWebViewTest, APageThatAsksToOpenADisguisedAddressOpensNothing) {
  FinishInit();
  Open("/away");
  // The return to the empty scene marks the end of the page's work; only then does an empty list
  // of opened addresses mean that the request was refused.
  EXPECT_TRUE(WaitUntil([] { return Scenes::GetActive().GetName() == std::string(kEmptyScene); }));
  EXPECT_EQ(ExpectError("not opening a disguised address"), 1);
  EXPECT_TRUE(GetShell().addresses.empty());
}

}  // namespace
}  // namespace mivo
