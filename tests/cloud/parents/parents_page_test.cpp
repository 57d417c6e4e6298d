/*
 * Drives the parents' area through a fake web view: the tests queue page events by hand and read
 * back the addresses, scripts and visibility that the area asked for. The area gets its page from
 * the fake backend, which points to the live page and keeps the logs of what pages were told.
 * OpenAndLoad brings the area to a visible page; after that, Say delivers an event and runs a
 * frame. The messages cover moving, login and logout, outside addresses and leaving, next to page
 * errors and a view that ends early.
 */
#include <nlohmann/json.hpp>

#include "cloud/client/cloud_test.h"
#include "cloud/client/user.h"
#include "cloud/parents/for_parents_manager.h"
#include "cloud/parents/parents_settings.h"
#include "engine/ui/text.h"
#include "engine/web/web_view_backend.h"
#include "framework/app/game_settings.h"
#include "framework/app/settings_manager.h"
#include "framework/storage/keychain_manager.h"
#include "framework/utils/jwt_service.h"
#include "framework/windows/message.h"

namespace mivo {
namespace {

/// A web view that shows nothing: it keeps what it was asked, and the test speaks for the page.
struct FakePages : WebViewBackend {
  // Loads, scripts and cache clears are recorded in the owner and can still be read after the area
  // has destroyed the page. Events and visibility belong to a single page and end with it.
  struct Page : WebPage {
    explicit Page(FakePages& owner) : owner(owner) { owner.current = this; }
    ~Page() override {
      // If a new page is made before the old one is destroyed, the pointer already names the new
      // page, and the old one must not clear it.
      if (owner.current == this) owner.current = nullptr;
    }
    void Load(const std::string& address) override { owner.loads.push_back(address); }
    void SetVisible(bool visible) override { isVisible = visible; }
    void RunScript(const std::string& script) override { owner.scripts.push_back(script); }
    void ClearCache() override { ++owner.cacheClears; }
    // The exchange hands over the queue and leaves an empty one, so an event is delivered once.
    std::vector<WebPageEvent> TakeEvents() override { return std::exchange(events, {}); }

    FakePages& owner;
    std::vector<WebPageEvent> events;
    bool isVisible = false;
  };

  bool IsAvailable() const override { return true; }
  std::unique_ptr<WebPage> Open() override { return std::make_unique<Page>(*this); }

  // Null while no page is open. Say and direct pushes to the event queue go through this pointer,
  // so they need an open page.
  Page* current = nullptr;
  std::vector<std::string> loads;
  std::vector<std::string> scripts;
  int cacheClears = 0;
};

class ParentsPageTest : public CloudTest {
 protected:
  ParentsPageTest() { ParentsSettings::Override(ParentsSettings{.localHostUrl = _cloud.GetParentsUrl()}); }
  ~ParentsPageTest() override { ParentsSettings::Override(std::nullopt); }

  void OnLaunched() override {
    _pages = &Services::Provide<WebViewBackend, FakePages>();
    CloudTest::OnLaunched();
  }

  /// Opens the area and lets its first page load.
  void OpenAndLoad() {
    WaitUntil([] { return !*User::IsInitInProgress; });
    ForParentsManager::OpenScene();
    // Loaded makes sense only for a page that exists and was given an address. The load log is
    // kept between visits, so on a second visit it is the page pointer that this wait depends on.
    ASSERT_TRUE(WaitUntil([this] { return _pages->current && !_pages->loads.empty(); }));
    Say(WebPageEventKind::Loaded);
    ASSERT_TRUE(_pages->current->isVisible);
  }

  // The area takes events once a frame, hence the step. Events pushed directly onto the queue
  // beforehand arrive in the same frame, ahead of this one.
  void Say(WebPageEventKind kind, std::string text = {}) {
    _pages->current->events.push_back({kind, std::move(text)});
    Step();
  }

  static std::string TokenOf(std::string_view url) {
    const size_t start = url.find("jwt=") + 4;
    return std::string(url.substr(start, url.find('&') - start));
  }

  // A token that does not decode becomes JSON null, and reading a key from that with at() throws
  // and fails the test.
  static Json PayloadOf(std::string_view url) {
    return Json::parse(JWTService::Decode(TokenOf(url), User::GetJwtPassphrase(), true).value_or("null"));
  }

  // Signed with the device's own passphrase, so that the signature holds and a refusal comes from
  // the contents. Device and game are parameters so that a test can make either of them wrong.
  std::string LoginMessage(std::string_view deviceToken, int gameId) const {
    const Json login{{"access_token", "parent"}, {"device_token", deviceToken}, {"game_id", gameId}};
    return "login?" + JWTService::GenerateToken(login.dump(), User::GetJwtPassphrase());
  }

  FakePages* _pages = nullptr;
};

TEST_F(ParentsPageTest, APageThatMovesIsOpenedAnewAndShownWhenItHasLoaded) {
  OpenAndLoad();
  ASSERT_EQ(_pages->cacheClears, 1) << "the area's date was new";
  // The path after "location?" is opened with a new token put before its query: "/games/?tab=new/"
  // becomes "/games/?jwt=...&tab=new", without the last slash.
  Say(WebPageEventKind::Message, "location?/games/?tab=new/");
  Say(WebPageEventKind::Message, "location?/ignored");
  // One more frame, so that a second move that was merely put off would show up in the count of
  // loads.
  Step();
  ASSERT_EQ(_pages->loads.size(), 2u) << "a second move while the first loads is ignored";
  EXPECT_TRUE(_pages->loads[1].starts_with(_cloud.GetParentsUrl() + "/games/?jwt="));
  EXPECT_TRUE(_pages->loads[1].ends_with("&tab=new"));
  EXPECT_FALSE(_pages->current->isVisible);

  // The new page is shown once it has loaded, although the one before had loaded too.
  Say(WebPageEventKind::Loaded);
  EXPECT_TRUE(_pages->current->isVisible);
  EXPECT_FALSE(Find("ForParents/Loading")->IsActiveSelf());

  // Without a '?' part, the message leads to the start page.
  Say(WebPageEventKind::Message, "location");
  Step();
  EXPECT_TRUE(_pages->loads.back().starts_with(_cloud.GetParentsUrl() + "/?jwt=")) << "the start page";
  EXPECT_EQ(_pages->cacheClears, 1) << "the same date keeps the cache";
}

TEST_F(ParentsPageTest, ALoginMustNameThisDeviceAndThisGame) {
  OpenAndLoad();
  const int gameId = SettingsManager::MainSettings().gameId;
  // Each of these four fails at a different check: the device, the game, the token itself and the
  // missing second part. The first two are correctly signed, so a good signature alone does not
  // log a parent in.
  Say(WebPageEventKind::Message, LoginMessage("another-device", gameId));
  Say(WebPageEventKind::Message, LoginMessage(User::GetDeviceToken(), gameId + 1));
  Say(WebPageEventKind::Message, "login?not-a-token");
  Say(WebPageEventKind::Message, "login");
  EXPECT_EQ(ExpectError("deviceToken does not match!"), 1);
  EXPECT_EQ(ExpectError("gameId does not match!"), 1);
  EXPECT_EQ(ExpectError("json is null or empty!"), 1);
  EXPECT_EQ(ExpectError("array.Length < 2"), 1);
  // Takes the errors that the four expectations above did not name.
  TakeErrors();
  // Has to come before the valid login below, which stores the token.
  EXPECT_FALSE(User::HasAccessToken());

  Say(WebPageEventKind::Message, LoginMessage(User::GetDeviceToken(), gameId));
  EXPECT_EQ(User::GetAccessToken(), "parent");
  EXPECT_EQ(_pages->loads.size(), 1u) << "a login does not reload the page";
}

TEST_F(ParentsPageTest, ALogoutThatThePageHasNotSeenReopensItWhereItWasAtTheNextResume) {
  KeychainManager::SetString(User::ACCESS_TOKEN_KEY, "parent");
  OpenAndLoad();
  EXPECT_EQ(PayloadOf(_pages->loads[0]).at("access_token"), "parent");

  // The logout happens outside the page, whose token still carries the parent's login. The area
  // notices at the resume, runs a script to learn the page's place and, on the answer
  // "location?/account", loads that place with a token that has no access_token.
  User::DeleteUserData();
  Pause();
  Resume();
  Step();
  ASSERT_EQ(_pages->scripts.size(), 1u) << "the page is asked where it is";
  EXPECT_TRUE(Find("ForParents/Loading")->IsActiveSelf());
  Say(WebPageEventKind::Message, "location?/account");
  Step();
  ASSERT_EQ(_pages->loads.size(), 2u);
  EXPECT_TRUE(_pages->loads[1].starts_with(_cloud.GetParentsUrl() + "/account/?jwt="));
  EXPECT_FALSE(PayloadOf(_pages->loads[1]).contains("access_token"));
  Say(WebPageEventKind::Loaded);

  // The page's own login and logout make its token anew, so they reload nothing.
  Say(WebPageEventKind::Message, LoginMessage(User::GetDeviceToken(), SettingsManager::MainSettings().gameId));
  Say(WebPageEventKind::Message, "logout");
  Pause();
  Resume();
  Step();
  // The count still stands at the one script of the first resume, so this resume did not ask the
  // page again.
  EXPECT_EQ(_pages->scripts.size(), 1u);
}

TEST_F(ParentsPageTest, ErrorsOfThePageCloseTheAreaButNotOnceItHasLoaded) {
  OpenAndLoad();
  Say(WebPageEventKind::HttpError, "404");
  EXPECT_TRUE(Scenes::FindAll<Message>().empty()) << "an HTTP error after the page has loaded is ignored";
  // Unlike an HTTP error, this kind ends the visit even after the page has loaded. The message
  // shows the offline text and not the reason code.
  Say(WebPageEventKind::Error, "ERR_NAME_NOT_RESOLVED http://parents.example/");
  ASSERT_TRUE(WaitUntil([] { return !Scenes::FindAll<Message>().empty(); }));
  EXPECT_EQ(Find<Text>("Panel/Text")->GetText(), "No internet connection");
  EXPECT_FALSE(_pages->current->isVisible);
}

TEST_F(ParentsPageTest, ThePageClosesTheAreaAndOpensOnlyWebMailAndStoreAddresses) {
  OpenAndLoad();
  // Only the first address reaches the shell. The file address is not of an allowed kind, and in
  // the third the real host is the part after the '@', with parents.example standing as a user
  // name.
  Say(WebPageEventKind::Message, "url?https://example.org/help");
  Say(WebPageEventKind::Message, "url?file:///etc/passwd");
  Say(WebPageEventKind::Message, "url?https://parents.example@other.host/");
  EXPECT_EQ(GetShell().addresses, (std::vector<std::string>{"https://example.org/help"}));
  EXPECT_EQ(ExpectError("not opening a disguised address"), 1);
  // "abc" is not a number and opens nothing, while 104 adds one address, which takes the count
  // from one to two.
  Say(WebPageEventKind::Message, "game?abc");
  Say(WebPageEventKind::Message, "game?104");
  Step();
  ASSERT_EQ(GetShell().addresses.size(), 2u);
  EXPECT_NE(GetShell().addresses[1].find("land.tavro.trains"), std::string::npos)
      << "through the library, with no gate";
  // A blank message is passed over, and the close that follows it still works.
  Say(WebPageEventKind::Message, "   ");
  Say(WebPageEventKind::Message, "close");
  EXPECT_TRUE(AdvanceUntil([] { return Scenes::GetActive().GetName() == std::string(kEmptyScene); }));
}

TEST_F(ParentsPageTest, AViewThatEndsBeforeItsFirstPageIsAnUnsupportedDeviceAndOneThatEndsLaterCloses) {
  WaitUntil([] { return !*User::IsInitInProgress; });
  ForParentsManager::OpenScene();
  ASSERT_TRUE(WaitUntil([this] { return _pages->current != nullptr; }));
  // No page has started or loaded yet, so the end of the view is taken as a device that cannot
  // show the area.
  Say(WebPageEventKind::Closed);
  ASSERT_TRUE(WaitUntil([] { return !Scenes::FindAll<Message>().empty(); }));
  EXPECT_EQ(Find<Text>("Panel/Text")->GetText(), "Unsupported Device");
  EXPECT_TRUE(*ForParentsManager::IsSceneOpen) << "until the message's button is pressed";

  Step(30);
  Tap("Panel/Confirm");
  ASSERT_TRUE(AdvanceUntil([] { return Scenes::GetActive().GetName() == std::string(kEmptyScene); }));
  OpenAndLoad();
  // Queued directly so that Started and Closed arrive in the same frame, in that order. After a
  // loaded page the end of the view just closes the area, without a message.
  _pages->current->events.push_back({WebPageEventKind::Started});
  Say(WebPageEventKind::Closed);
  EXPECT_TRUE(AdvanceUntil([] { return Scenes::GetActive().GetName() == std::string(kEmptyScene); }));
  EXPECT_TRUE(Scenes::FindAll<Message>().empty());
}

TEST_F(ParentsPageTest, TheLibraryLeavesTheAreaOnceAndCanBeAskedForOnTheNextVisit) {
  const auto isBack = [] { return Scenes::GetActive().GetName() == std::string(kEmptyScene); };
  for (int visit = 0; visit < 2; ++visit) {
    OpenAndLoad();
    // Both requests arrive in one frame, as from a double press, and must lead to a single
    // departure. The second visit shows that whatever holds back the repeat is reset when the area
    // opens again.
    _pages->current->events.push_back({WebPageEventKind::Message, "library"});
    Say(WebPageEventKind::Message, "library");
    EXPECT_TRUE(AdvanceUntil(isBack)) << "visit " << visit;
    EXPECT_FALSE(*ForParentsManager::IsSceneOpen);
  }
}

}  // namespace
}  // namespace mivo
