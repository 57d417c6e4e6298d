/*
 * Follows analytics items from the kit's components to what is sent. Parameters with placeholders
 * are filled by AFCAnalyticsEventHelper, partly from the times that marker components save.
 * Interactions() gives the sent items as JSON text, in order. Contexts, overrides, saved times and
 * the breadcrumb trail are static state shared between components, so the tests also check what
 * remains there when an object is hidden or destroyed or when an event has been sent.
 */
#include "cloud/analytics/analytics_context.h"
#include "cloud/analytics/analytics_test.h"
#include "features/kit/analytics/afc_analytics_event_helper.h"
#include "features/kit/analytics/afc_analytics_markers.h"
#include "features/kit/analytics/afccr_analytics.h"
#include "features/library/data/library_data_manager.h"

namespace mivo {
namespace {

using ::testing::ElementsAre;

class KitAnalyticsTest : public AnalyticsTest {
 protected:
  // The empty scene is loaded after the base class has launched, which is why "[gameSceneName]"
  // comes out as "Empty" in the items below.
  void OnLaunched() override {
    AnalyticsTest::OnLaunched();
    LoadScene(kEmptyScene);
  }
};

TEST_F(KitAnalyticsTest, PlaceholdersAreFilledInACopy) {
  // An opening bracket alone makes no placeholder, so this list must come back unchanged.
  const std::vector<std::string> plain = {"Tap", "[not a placeholder", "Button"};
  EXPECT_EQ(AFCAnalyticsEventHelper::ProcessParameters(plain), plain);

  // The marker saves its time without being called, and "[atd]opened" then turns into the seconds
  // passed since.
  Spawn(R"({"name": "Marker", "components": {"AFCAnalyticsActiveTimeMarker": {"_key": "opened", "_callType": 1}}})");
  Advance(2s);
  const std::vector<std::string> input = {"[atd]opened", "[atd]never", "[gameSceneName]", "Shown"};
  const std::vector<std::string> output = AFCAnalyticsEventHelper::ProcessParameters(input);
  EXPECT_EQ(input[0], "[atd]opened");
  // Parameters are text, so the number is parsed back; the tolerance leaves room for the length of
  // a frame.
  EXPECT_NEAR(std::stod(output[0]), 2, 0.1);
  EXPECT_EQ(output[1], "[atd]never") << "sent as it stands";
  EXPECT_EQ(ExpectError("No value found for key[never]"), 1);
  EXPECT_EQ(output[2], kEmptyScene);
  EXPECT_EQ(output[3], "Shown");
}

// SavedValues is static and outlives the markers, so a marker has to remove its own key when
// destroyed. "Keeper" is destroyed too, but its flag leaves the key in place.
TEST_F(KitAnalyticsTest, AMarkerTakesItsKeyAlongUnlessToldToKeepIt) {
  SceneObject& marker = Spawn(R"({"name": "Marker", "components": {
      "AFCAnalyticsActiveTimeMarker": {"_key": "opened", "_callType": 1}}})");
  Spawn(R"({"name": "Keeper", "components": {
      "AFCAnalyticsActiveTimeMarker": {"_key": "kept", "_callType": 1, "_keepValueOnTeardown": true}}})")
      .Destroy();
  marker.Destroy();
  Step();
  EXPECT_FALSE(AFCAnalyticsActiveTimeMarker::SavedValues.contains("opened"));
  EXPECT_TRUE(AFCAnalyticsActiveTimeMarker::SavedValues.contains("kept"));
}

TEST_F(KitAnalyticsTest, AShownScreenAndACreatorSendTheirItems) {
  // Spawned inactive, so that the first SetActive is the first showing. Both components send on
  // every showing, the screen's item ahead of the creator's, which makes four items for two
  // showings.
  SceneObject& screen = Spawn(R"({"name": "Screen", "active": false, "components": {
      "AFCFeatureScreen": {"_id": "NextGamePopup"},
      "AFCAnalyticsEventCreator": {"_callType": 2, "_parameters": ["Popup", "[gameSceneName]"]}}})");
  screen.SetActive(true);
  screen.SetActive(false);
  screen.SetActive(true);
  EXPECT_THAT(Interactions(), ElementsAre(R"(["Screen_Enabled","NextGamePopup"])", R"(["Popup","Empty"])",
                                          R"(["Screen_Enabled","NextGamePopup"])", R"(["Popup","Empty"])"));
}

// Spawning alone sends nothing; the item goes out during the next step. The expected text is built
// from the library's own list, so the test does not depend on which games are installed. That list
// travels as a JSON array inside a string.
TEST_F(KitAnalyticsTest, TheInstalledGamesAreCountedBeforeTheFirstFrame) {
  Spawn(R"({"name": "Count", "components": {"AFCAnalyticsNumberOfInstallGames": {}}})");
  EXPECT_TRUE(Interactions().empty());
  Step();
  const std::vector<int> installed = *LibraryDataManager::Instance->GetInstalledGames();
  EXPECT_THAT(Interactions(), ElementsAre(fmt::format(R"(["Number_Of_Install_Games_On_Device","{}","User_Games","{}"])",
                                                      installed.size(), ToJson(installed))));
}

// The second "Library" raises an error and adds no entry, yet hiding it removes the one that the
// first put there. Hiding the first afterwards finds nothing to remove and must leave "Hub" alone.
TEST_F(KitAnalyticsTest, ABreadcrumbKeyIsOnTheTrailOnce) {
  SceneObject& first = Spawn(R"({"name": "First", "components": {"AFCBreadCrumbHandler": {"_key": "Library"}}})");
  Spawn(R"({"name": "Hub", "components": {"AFCBreadCrumbHandler": {"_key": "Hub"}}})");
  SceneObject& second = Spawn(R"({"name": "Second", "components": {"AFCBreadCrumbHandler": {"_key": "Library"}}})");
  EXPECT_EQ(ExpectError("Duplicated key key[Library]"), 1);
  EXPECT_THAT(*AFCBreadCrumbHandler::Path, ElementsAre("Library", "Hub"));
  second.SetActive(false);
  EXPECT_THAT(*AFCBreadCrumbHandler::Path, ElementsAre("Hub")) << "the second takes the first one's entry";
  first.SetActive(false);
  EXPECT_THAT(*AFCBreadCrumbHandler::Path, ElementsAre("Hub"));
}

TEST_F(KitAnalyticsTest, AContextIsWorkedOutOnceUnlessItIsResetEveryTime) {
  SceneObject& setter = Spawn(R"({"name": "Setter", "components": {
      "AFCCRAnalyticsContextSetter": {"_parameters": ["NextGame", "__TIMESTAMP__"]},
      "AFCAnalyticsContextRemover": {}}})");
  auto& context = *setter.GetComponent<AFCCRAnalyticsContextSetter>();
  context.SetContext();
  ASSERT_TRUE(*Context::Current);
  // Copies the list itself, so that the later comparisons are by content and do not depend on what
  // Current points to by then.
  const std::vector<std::string> first = **Context::Current;
  EXPECT_EQ(first[1], fmt::format("{}", Utils::GetTimeNow()));
  // Moves the clock on, so a context worked out afresh would carry another timestamp.
  Advance(1s);
  context.SetContext();
  EXPECT_EQ(**Context::Current, first) << "the same timestamp";
  // Works the context out again and leaves it set, since Current is read straight afterwards.
  context.ResetContext();
  EXPECT_NE(**Context::Current, first);

  setter.GetComponent<AFCAnalyticsContextRemover>()->PerformAction();
  EXPECT_FALSE(*Context::Current);
}

// Five entries make two pairs, stored as usual, and "[left]" has no partner and is dropped. The
// error reports the full length of 5.
TEST_F(KitAnalyticsTest, OverridePairsOfOddLengthStoreTheWholePairs) {
  Spawn(R"({"name": "Overrides", "components": {"AFCCRAnalyticsContextOverrideValues": {"_callType": 1,
      "_pairs": ["[game]", "Tavro", "[page]", "2", "[left]"]}}})");
  EXPECT_EQ(ExpectError("Bad pairs array length! pairs.Length[5]"), 1);
  EXPECT_EQ(Context::OverrideValues.size(), 2u);
  EXPECT_EQ(Context::OverrideValues.at("[page]"), "2");
}

// The event uses the setter on its own object for as long as it takes to be created. The queued
// item must carry "Popup", while the "Home" set beforehand is current again afterwards.
TEST_F(KitAnalyticsTest, AnEventWithAContextOfItsOwnPutsTheOldOneBack) {
  Context::Set(std::make_shared<std::vector<std::string>>(std::vector<std::string>{"Home"}));
  Spawn(R"({"name": "Event", "components": {
      "AFCCRAnalyticsContextSetter": {"_parameters": ["Popup"]},
      "AFCCRAnalyticsEventCreator": {"_context": ".", "_parameters": ["Tap"]}}})")
      .GetComponent<AFCCRAnalyticsEventCreator>()
      ->CreateAnalyticsEvent();
  EXPECT_THAT(Interactions(), ElementsAre(R"(["Tap"])"));
  EXPECT_EQ(Queue().GetQueueItems().back().CreateObject().at("context"), Json::array({"Popup"}));
  EXPECT_THAT(**Context::Current, ElementsAre("Home"));
}

}  // namespace
}  // namespace mivo
