/*
 * Checks the windows: parental gates, messages, notifications, the Back key, the rating window and
 * the links to the stores. A test opens a window through the window manager, taps objects by name
 * and reads their labels, while callbacks made by Note() write words into _notes for TakeNotes()
 * to collect. Windows take time to open and to leave, so the order of taps and advances is part of
 * what is tested. RatingTest adds the path from the home overlay through the math gate to a
 * rating.
 */
#include "cloud/client/mivo_game_mode_manager.h"
#include "framework/localization/localization_manager.h"
#include "framework/ui/home/home_layout.h"
#include "framework/ui/layout/scene_buttons_canvas_base.h"
#include "framework/utils/rating.h"
#include "framework/utils/store_links.h"
#include "framework/windows/gates/parental_gate_date.h"
#include "framework/windows/gates/parental_gate_math.h"
#include "framework/windows/message.h"
#include "framework/windows/mivo_notification.h"
#include "framework/windows/rate_us.h"
#include "framework/windows/window_manager.h"
#include "support/game_test.h"

namespace mivo {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class WindowsTest : public GameTest {
 protected:
  void OnLaunched() override {
    // The base goes first, so the event system is added to a game that is already running.
    GameTest::OnLaunched();
    Spawn(R"({"components": {"EventSystem": {}}})");
  }

  static WindowManager& Windows() { return *WindowManager::instance; }
  static Ref<Component> Top() { return Windows().GetActiveWindow(); }
  static std::string TextOf(std::string_view path) { return Find<Text>(path)->GetText(); }

  // The word is copied into the callback, so the test can tell which callback ran and in what
  // order.
  Callback<> Note(std::string what) {
    return {TheRun(), [this, what] { _notes.push_back(what); }};
  }
  // Hands over the notes and leaves none behind, so each check sees only what has happened since
  // the last one.
  std::vector<std::string> TakeNotes() { return std::exchange(_notes, {}); }

  void OpenGate(bool useDate) {
    Windows().OpenPerentalControlWithAction(Note("right"), Note("wrong"), useDate);
    // Gives the gate time to open; a key that comes too early can be ignored.
    Advance(0.6s);
  }
  void Type(std::string_view digits) {
    for (const char digit : digits) Tap(fmt::format("Key{}", digit));
  }
  // Joins the four labels, so a partly typed year reads as the digits entered so far.
  static std::string Year() {
    return TextOf("Digit1/Label") + TextOf("Digit2/Label") + TextOf("Digit3/Label") + TextOf("Digit4/Label");
  }
  static std::vector<std::string> Answers() {
    return {TextOf("Answer0/Label"), TextOf("Answer1/Label"), TextOf("Answer2/Label")};
  }
  static int RightAnswerIndex() {
    const std::string drill = TextOf("Drill");
    // Takes the drill as two single digits with one character between them: a 3 and a 4 give 12,
    // which is then looked up among the answers.
    return IndexOf(Answers(), std::to_string((drill.at(0) - '0') * (drill.at(2) - '0')));
  }
  void TapAndSettle(const std::string& name) {
    Tap(name);
    // Covers the closing of one window and the opening of the next.
    Advance(1.2s);
  }

  std::vector<std::string> _notes;
};

TEST_F(WindowsTest, TheDateGatePassesOnlyAnAdultsYear) {
  // The pairs sit on both edges of the accepted range, which runs from 1907 to 2007 here.
  for (const auto& [refused, passed] : {std::pair{"2008", "2007"}, {"1906", "1907"}}) {
    OpenGate(true);
    // The fourth digit submits the year; there is no button to confirm it.
    Type(refused);
    Tap("Undo");
    EXPECT_EQ(Year(), refused) << "taps are ignored during the shake";
    Advance(0.4s);
    EXPECT_EQ(Year(), "");
    // A refused year calls neither callback, and the gate stays open for another try.
    EXPECT_THAT(TakeNotes(), IsEmpty());

    // Undo with nothing typed must do no harm. The 5 is then typed and taken back, so that the
    // next year fills exactly four places.
    Tap("Undo");
    Type("5");
    Tap("Undo");
    Type(passed);
    Advance(0.4s);
    EXPECT_THAT(TakeNotes(), ElementsAre("right"));
    EXPECT_FALSE(Top());
  }
}

TEST_F(WindowsTest, AGateThatIsReopenedWhileItLeavesAsksAgain) {
  OpenGate(true);
  Type("1980");
  // No time has passed since the year was accepted, so the first gate is still leaving. Its
  // "right" is dropped, and the gate asks afresh.
  OpenGate(true);
  EXPECT_THAT(TakeNotes(), IsEmpty());
  EXPECT_TRUE(Top().Is<ParentalGateDate>());
}

TEST_F(WindowsTest, TheMathGateHasOneRightAnswerAndNoSecondTry) {
  // Several rounds, since the drill may differ each time; even rounds answer right and odd ones
  // wrong.
  for (int round = 0; round < 20; ++round) {
    OpenGate(false);
    const std::vector<std::string> answers = Answers();
    EXPECT_EQ(std::set(answers.begin(), answers.end()).size(), 3u);
    const bool answersRight = round % 2 == 0;
    // The wrong answer is the next one round the circle: after index 2 comes (2 + 1) % 3 = 0. The
    // three answers were just found to be distinct, so the neighbour is certainly wrong.
    TapAndSettle(fmt::format("Answer{}", (RightAnswerIndex() + (answersRight ? 0 : 1)) % 3));
    EXPECT_THAT(TakeNotes(), ElementsAre(answersRight ? "right" : "wrong"));
    EXPECT_FALSE(Top());
  }
}

TEST_F(WindowsTest, TheBackKeyFailsTheMathGateOnceItHasOpened) {
  // OpenGate() is not used, because its 0.6 seconds would let the gate finish opening. The first
  // Back comes during the opening and is ignored; the second one counts as a failure.
  Windows().OpenPerentalControlWithAction(Note("right"), Note("wrong"), false);
  Back();
  Advance(1s);
  EXPECT_TRUE(Top().Is<ParentalGateMath>());
  Back();
  Advance(1s);
  EXPECT_THAT(TakeNotes(), ElementsAre("wrong"));
}

TEST_F(WindowsTest, AGateFollowsTheLanguageAndTheScreen) {
  OpenGate(true);
  EXPECT_EQ(TextOf("Prompt"), "Enter your year of birth");
  TapAndSettle("Close");

  // Takes the first language of the second supported country. The Hebrew letter looked for below
  // depends on the order of that list.
  const auto& [country, languages] = *std::next(LocalizationManager::instance->GetSupportedCountries().begin());
  LocalizationManager::instance->SetLanguage(country, languages.front());
  OpenGate(true);
  EXPECT_THAT(TextOf("Prompt"), HasSubstr("ש"));
  TapAndSettle("Close");

  Windows().OpenWindow("TermsOfUse");
  // The screen turns while a window is open, and the gate opened after that uses the portrait
  // layout.
  Screen::SetSize({720, 1280});
  // Drops what closing the two earlier gates may have noted.
  TakeNotes();
  OpenGate(true);
  EXPECT_EQ(Top()->GetName(), "ParentalGateDate_Portrait");
  Type("1980");
  Advance(0.4s);
  EXPECT_THAT(TakeNotes(), ElementsAre("right")) << "the new gate lies above the open window";
}

TEST_F(WindowsTest, TheBackKeyClosesFromTheTopButNeverAMessage) {
  // Opened from the bottom up: message, privacy policy, gate, notification.
  const Ref<Component> message = Windows().ShowSuccessMessage("Done");
  const Ref<Component> privacy = Windows().OpenWindow("PrivacyPolicy");
  OpenGate(true);
  EXPECT_THAT(TextOf("Page/Text"), HasSubstr("What is stored"));
  Windows().OpenNotification("Hello");

  const Ref<Component> gate = Windows().GetParentalGateDate();
  // Each entry is the window expected on top after one press. The first press removes the
  // notification, the next the gate, the third the privacy policy; the fourth leaves the message
  // where it is.
  for (const Ref<Component>& next : {gate, privacy, message, message}) {
    Back();
    Advance(0.6s);
    EXPECT_EQ(Top(), next);
  }
  // Closing the gate with Back counts as failing it, and is reported once.
  EXPECT_THAT(TakeNotes(), ElementsAre("wrong"));
}

TEST_F(WindowsTest, TheBackKeyLeavesTheSceneUnlessSomethingKeepsIt) {
  // Names Home as the scene to go back to from the empty one.
  Windows().AddNameBackScene({{std::string(kEmptyScene), {"Home"}}});
  // While the loading sign is up, Back does nothing.
  Utils::ShowAvalibleLoading();
  Back();
  Utils::HideAvalibleLoading();
  // A handler that returns true keeps the scene. Both presses so far have left it in place.
  WindowManager::OnBackButtonAction.Add(TheRun(), [] { return true; });
  Back();
  Step();
  EXPECT_EQ(Scenes::GetActive().GetName(), kEmptyScene);

  // The handler added last decides here: it returns false, so Back goes through to Home.
  WindowManager::OnBackButtonAction.Add(TheRun(), [] { return false; });
  Back();
  Step();
  ASSERT_EQ(Scenes::GetActive().GetName(), "Home");

  // Home has no scene behind it, so Back asks whether to quit, and only the positive answer does
  // so.
  Back();
  Step();
  ASSERT_EQ(GetShell().dialogs.size(), 1u);
  EXPECT_EQ(GetShell().dialogs.back().message, "Do you want to leave Tavro Land?");
  GetShell().dialogs.back().onPositive();
  EXPECT_TRUE(App::IsQuitRequested());
}

TEST_F(WindowsTest, OneMessageShowsAtATimeAndItsButtonMayShowTheNext) {
  Windows().ShowMessage("First", "Text", "Go", {TheRun(), [this] { Windows().ShowErrorMessage("Next", Note("ok")); }});
  // While a message is open a second one is refused with an empty result. The first one's own
  // button may open the next, as its action does here.
  EXPECT_FALSE(Windows().ShowErrorMessage("Too soon"));
  ExpectError("messageWindow is null!");
  EXPECT_FALSE(Windows().OpenWindow("Nowhere"));
  ExpectError("Window is null for path[MivoCore/Windows/Nowhere]");

  TapAndSettle("Confirm");
  EXPECT_EQ(TextOf("MessageNoLogo/Panel/Title"), "Error");
  // The error message has no close button, so Confirm is the way out.
  EXPECT_FALSE(Find("MessageNoLogo/Panel/Close")->IsActiveSelf());
  TapAndSettle("Confirm");
  EXPECT_THAT(TakeNotes(), ElementsAre("ok"));
  EXPECT_THAT(GetSounds(), ::testing::Contains(HasSubstr("Window Close")));
  EXPECT_FALSE(Windows().AreThereAnyVisibleWindows());
}

TEST_F(WindowsTest, ASecondNotificationGetsItsFullTime) {
  Windows().OpenNotification("One");
  Advance(3.2s);
  Windows().OpenNotification("Two");
  // 6.1 seconds after the first notification but 2.9 after the second, the banner still stands at
  // full size. Time left over from the first must not shorten the second; at 3.7 seconds it has
  // gone.
  Advance(2.9s);
  EXPECT_TRUE(Top().Is<MivoNotification>());
  EXPECT_THAT(Find("Banner")->GetLocalScale(), IsNear({1, 1}));
  Advance(0.8s);
  EXPECT_FALSE(Top());
}

TEST_F(WindowsTest, TheClickBlockerBlocksBeforeItIsSeen) {
  Windows().ShowSuccessMessage("Done", Note("ok"));
  Windows().ShowClickBlocker(0.3f);
  // No time passes between the call and the tap, so the blocker has to catch clicks from the
  // moment it is asked for.
  Tap("Confirm");
  EXPECT_THAT(TakeNotes(), IsEmpty());
  Windows().HideClickBlocker();
  Tap("Confirm");
  EXPECT_THAT(TakeNotes(), ElementsAre("ok"));
}

class RatingTest : public WindowsTest {
 protected:
  /// Out of store review, as the cloud would say.
  void OnLaunched() override {
    WindowsTest::OnLaunched();
    MivoGameModeManager::Instance->IsGameInReview = false;
  }

  void OpenOverlayWithAllButtons() {
    Spawn(R"({"components": {"HomeLayout": {"_canvasTemplate": "@MivoCore/Prefabs/HomeButtonsCanvas"}}})");
  }
  // Goes the whole way: the button on the overlay, the right answer at the math gate, then the
  // face. The ASSERT leaves only this helper, so after a failure the calling test still goes on.
  void Rate(int face) {
    OpenOverlayWithAllButtons();
    ASSERT_TRUE(AdvanceUntil(&SceneButtonsCanvasBase::IsReady));
    TapAndSettle("RateUsButton");
    TapAndSettle(fmt::format("Answer{}", RightAnswerIndex()));
    TapAndSettle(fmt::format("Face{}", face));
    EXPECT_FALSE(Top());
  }
};

TEST_F(RatingTest, AGoodRatingWithoutAStoreOpensTheWebPage) {
  // Three is the lowest rating tried that leads to the store page, and the button stays. A two, in
  // the next test, opens nothing and removes it.
  Rate(3);
  EXPECT_THAT(GetShell().addresses, ElementsAre(HasSubstr("details?id=com.radavovud.tavroland")));
  EXPECT_TRUE(Scenes::FindObject("RateUsButton"));
}

TEST_F(RatingTest, APoorRatingRemovesTheButtonForGood) {
  Rate(2);
  EXPECT_THAT(GetShell().addresses, IsEmpty());
  EXPECT_FALSE(Scenes::FindObject("RateUsButton"));
  EXPECT_TRUE(Scenes::FindObject("MoreGamesButton"));

  // A new launch shows that the removal was stored and does not merely hold for the open overlay.
  Relaunch();
  OpenOverlayWithAllButtons();
  // Asked for before the canvas is ready, the clearing must still take effect. The wait below
  // makes sure that a missing button is not just one still to come.
  HomeLayout::Instance->ClearBottomRight();
  ASSERT_TRUE(AdvanceUntil(&SceneButtonsCanvasBase::IsReady));
  EXPECT_FALSE(Scenes::FindObject("RateUsButton"));
  EXPECT_FALSE(Scenes::FindObject("MoreGamesButton"));
}

TEST_F(RatingTest, ASecondRequestLeavesTheOpenWindowAlone) {
  Utils::RateApp(false);
  std::vector<bool> answers;
  // The first request already has its window. This one is answered false, and the open window
  // stays.
  Utils::RateApp(false, {TheRun(), [&](bool rated) { answers.push_back(rated); }});
  ExpectError("window is not of type RateUs!");
  Advance(1.2s);
  EXPECT_TRUE(Top().Is<RateUs>());
  EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(RatingTest, UnderStoreReviewTheStoresOwnSheetOpensWithoutTheWindow) {
  // Undoes what OnLaunched() has set, for this test alone.
  MivoGameModeManager::Instance->IsGameInReview = true;
  std::vector<bool> answers;
  Utils::RateApp(false, {TheRun(), [&](bool rated) { answers.push_back(rated); }});
  Advance(1.2s);
  EXPECT_FALSE(Top());
  // The callback gets true although no face was tapped.
  EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(RatingTest, TheOtherStoresLinkToTheirOwnListings) {
  // For AppGallery the web address is built from the store id, 42 giving C42, and the given
  // address is passed over. The Amazon listing uses its own address.
  const AndroidListings game{.amazon = {.bundleId = "on.amazon", .storeUrl = "https://own.example"},
                             .appGallery = {.bundleId = "on.gallery", .storeId = "42", .storeUrl = "https://unused"}};
  const std::pair<std::string, std::string> cases[] = {
      {"AmazonAppStore", "amzn://apps/android?p=on.amazon https://own.example com.amazon.venezia"},
      {"HUAWEIAppGallery",
       "appmarket://details?id=on.gallery https://appgallery.huawei.com/app/C42 com.huawei.appmarket"}};
  for (const auto& [store, expected] : cases) {
    // The settings file has to be in place before the relaunch, which brings the chosen store into
    // force.
    AddFile("data/MivoCore/GameSettings.json",
            fmt::format(R"({{"type": "GameSettings", "androidStore": "{}"}})", store));
    Relaunch();
    const StoreLink link = Utils::GetAndroidStoreUrl(game);
    EXPECT_EQ(fmt::format("{} {} {}", link.url, link.urlFallback, link.package), expected);
  }
}

TEST_F(RatingTest, AStoreLinkFallsBackToASafeAddressOrTheAction) {
  // The ampersand is escaped as %26, or it would start a new parameter in the link. An address of
  // a single blank counts as none, so the fallback is built from the bundle id.
  const StoreLink link = Utils::GetAndroidStoreUrl({.googlePlay = {.bundleId = "a.b&c", .storeUrl = " "}});
  EXPECT_EQ(link.url, "market://details?id=a.b%26c");
  Utils::OpenSpecialUrlAndroid(link.url, link.package, "", Note("action"));
  // A file address is not accepted as a fallback and nothing is opened. Of the three calls only
  // the last one opens an address, and its action stays unused.
  Utils::OpenSpecialUrlAndroid(link.url, link.package, "file:///etc/passwd");
  Utils::OpenSpecialUrlAndroid("", link.package, link.urlFallback, Note("unused"));
  EXPECT_THAT(TakeNotes(), ElementsAre("action"));
  EXPECT_THAT(GetShell().addresses, ElementsAre("https://play.google.com/store/apps/details?id=a.b%26c"));
}

}  // namespace
}  // namespace mivo
