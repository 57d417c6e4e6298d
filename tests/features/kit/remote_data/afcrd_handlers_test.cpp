#include <nlohmann/json.hpp>

#include "cloud/client/cloud_test.h"
#include "cloud/client/user.h"
#include "engine/core/strings.h"
#include "features/addressables/addressables_feature_base.h"
#include "features/addressables/addressables_feature_view_base.h"
#include "features/kit/kit_probe.h"
#include "features/kit/remote_data/afcrd_handlers.h"
#include "features/kit/remote_data/afcrd_handlers_data.h"
#include "features/kit/remote_data/afcrd_handlers_manager.h"
#include "platform/desktop/shell.h"

namespace mivo {

/// A feature whose shipped screen holds remote-data handlers.
class KitRDTestFeature : public AddressablesFeatureBase {
  ENGINE_TYPE(KitRDTestFeature);

 public:
  std::string GetFeatureCloudResponseKey() const override { return "KitRDTest"; }
  std::string GetFeatureKey() const override { return "AF_KitRDTest"; }
  AddressablesFeatureType GetFeatureType() const override { return AddressablesFeatureType::ActionBar; }
  // Has to match the name under which the fixture adds the screen's template.
  std::string GetFallbackResourcesPath() const override { return "Test/KitRDScreen"; }

  using AddressablesFeatureBase::SetData;
};

REGISTER_COMPONENT(KitRDTestFeature, AddressablesFeatureBase);

namespace {

using ::testing::ElementsAre;

// The values here are the defaults that the server's settings may replace. They differ from those
// the tests send, such as `_gameId` 1 against 7, so a kept default can be told from a replaced
// one. The event words differ too, so the hits name the outcome.
constexpr std::string_view kScreen = R"({"name": "KitRDScreen",
  "components": {"AddressablesFeatureViewBase": {"_orientationType": "Landscape"}, "AFCRDHandlersManager": {}, "KitProbe": {}},
  "children": [
    {"name": "Site", "components": {"AFCRDOpenUrlHandler": {"_id": "site", "_url": "https://default.example/",
      "_onExecuteStart": [{"target": "/", "call": "KitProbe.Hit", "with": "start"}],
      "_onExecuteSuccess": [{"target": "/", "call": "KitProbe.Hit", "with": "opened"}],
      "_onExecuteFailure": [{"target": "/", "call": "KitProbe.Hit", "with": "refused"}]}}},
    {"name": "Unknown", "components": {"AFCRDOpenUrlHandler": {"_id": "unknown", "_url": "https://default.example/"}}},
    {"name": "Game", "components": {"AFCRDOpenGameHandler": {"_id": "game", "_gameId": 1,
      "_appContentData": {"actionType": 1, "appContent": [5]},
      "_onExecuteFailure": [{"target": "/", "call": "KitProbe.Hit", "with": "no game"}]}}},
    {"name": "Call", "components": {"AFCRDCloudCallHandler": {"_id": "call", "_op": "next-game",
      "_onExecuteSuccess": [{"target": "/", "call": "KitProbe.Hit", "with": "answered"}],
      "_onExecuteFailure": [{"target": "/", "call": "KitProbe.Hit", "with": "failed"}]}}}]})";

class KitRemoteDataTest : public CloudTest {
 protected:
  void OnLaunched() override {
    // Template and feature are in place before the base class goes on with the launch. The feature
    // outlasts the change to the empty scene, since Open finds it by name afterwards.
    AddTemplate("Test/KitRDScreen", std::string(kScreen));
    SceneObject::Create("KitRDFeature").AddComponent<KitRDTestFeature>();
    CloudTest::OnLaunched();
    LoadScene(kEmptyScene);
  }

  // Online, the library looks for its remote screen, which this stand-in does not offer.
  void TearDown() override {
    // Quitting first means that errors logged on the way out are checked too. One known message is
    // let through; another one fails the test.
    Quit();
    for (const std::string& error : TakeErrors()) {
      if (!engine::ContainsText(error, "There is no remote catalogue")) ADD_FAILURE() << "Unexpected error: " << error;
    }
    CloudTest::TearDown();
  }

  /// Opens the shipped screen of the feature with these handler settings from the server.
  Ref<AddressablesFeatureViewBase> Open(const Json& handlersData) {
    KitRDTestFeature& feature = *Find<KitRDTestFeature>("KitRDFeature");
    // The settings travel as text inside the record, not as a nested object, hence dump(). They
    // are set before the view is made, so that its handlers find them.
    feature.SetData(Json{{"label", "KitRDTest"}, {"afcrd_data", handlersData.dump()}});
    feature.TryInstantiateView();
    // The view may arrive some frames later, so the test waits for it instead of reading it at
    // once.
    WaitUntil([&] { return static_cast<bool>(feature.CurrentView()); });
    return feature.CurrentView();
  }
};

TEST_F(KitRemoteDataTest, TheServersSettingsReachTheScreensHandlersByTheirIds) {
  Open(Json::parse(R"({
    "openUrlDataList": [{"id": "site", "url": "https://first.example/"}, {"id": "site", "url": "https://second.example/"}],
    "openGameDataList": [{"id": "game", "gameId": 7, "appContentData": {"actionType": 0, "appContent": [1]}}]})"));
  // "unknown" has a list that lacks its id. The "call" handler, whose list is absent altogether,
  // adds nothing to this count.
  EXPECT_EQ(ExpectError("data is null!"), 1) << "the handler whose id the data lacks";
  TakeErrors();
  Find<AFCRDOpenUrlHandler>("KitRDScreen/Site")->Execute();
  EXPECT_THAT(GetShell().addresses, ElementsAre("https://first.example/")) << "the first entry of an id counts";
  EXPECT_THAT(*KitProbe::Hits, ElementsAre("start", "opened"));

  const Ref<AFCRDOpenGameHandler> game = Find<AFCRDOpenGameHandler>("KitRDScreen/Game");
  EXPECT_EQ(game->GetGameId(), 7);
  // The two settings are replaced separately. The id 7 is taken, but content with action type 0 is
  // dropped as a whole, its [1] included, so the template's action 1 and [5] stay.
  EXPECT_EQ(game->GetAppContentData().actionType, AppContentData::ActionType::GoToGameplay)
      << "a target that asks for nothing leaves the template's";
  EXPECT_THAT(game->GetAppContentData().appContent, ElementsAre(5));
  game->Execute();
  EXPECT_EQ(ExpectError("OpenGame: game is null for gameId[7]"), 1) << "the catalogue has no such game";
  ExpectError("No game found for gameId[7]");
  EXPECT_EQ(KitProbe::Hits.back(), "no game");
}

TEST_F(KitRemoteDataTest, ALinkOtherThanWebMailOrStoreFails) {
  // "unknown" gets an entry here, while "site" gets a file address in place of a web one.
  Open(Json::parse(R"({"openUrlDataList": [{"id": "site", "url": "file:///etc/passwd"},
                                           {"id": "unknown", "url": "https://second.example/"}]})"));
  TakeErrors();
  Find<AFCRDOpenUrlHandler>("KitRDScreen/Site")->Execute();
  EXPECT_TRUE(GetShell().addresses.empty());
  // The start event fires before the address is judged, so a refused link records both words.
  EXPECT_THAT(*KitProbe::Hits, ElementsAre("start", "refused"));
}

TEST_F(KitRemoteDataTest, ACloudCallSendsOnlyAllowedOperationsAndItsPostData) {
  const Ref<AddressablesFeatureViewBase> view =
      Open(Json::parse(R"({"cloudCallDataList": [{"id": "call", "op": "next-game", "postData": "{\"page\":2}"}]})"));
  TakeErrors();
  // The call needs a user who can use the cloud, which may still be on its way after the launch.
  WaitUntil([] { return User::CanUseCloud(); });
  Find<AFCRDCloudCallHandler>("KitRDScreen/Call")->Execute();
  WaitUntil([] { return !KitProbe::Hits.empty(); });
  EXPECT_THAT(*KitProbe::Hits, ElementsAre("answered"));
  const std::vector<testing_support::CloudStandIn::Call> calls = _cloud.GetCalls();
  const auto call = std::ranges::find(calls, "next-game", &testing_support::CloudStandIn::Call::op);
  const Json sent = Json::parse(call->payload);
  // `postData` is passed on as text under `afc_data`, not unpacked into the payload.
  EXPECT_EQ(sent.at("afc_data"), R"({"page":2})");

  // A reply that comes after the screen has closed reaches nothing.
  Find<AFCRDCloudCallHandler>("KitRDScreen/Call")->Execute();
  // Destroyed straight after Execute, while the request is still under way. Waiting for the
  // network and three more steps give the reply its chance to arrive, and the single "answered"
  // from before must remain alone.
  view->GetObject().Destroy();
  WaitForNetwork();
  Step(3);
  EXPECT_THAT(*KitProbe::Hits, ElementsAre("answered"));
  TakeErrors();
}

TEST_F(KitRemoteDataTest, AnOperationThatTheAppDoesNotListIsNotSent) {
  // The server's operation replaces the template's "next-game", so the check has to judge the
  // replaced value.
  Open(Json::parse(R"({"cloudCallDataList": [{"id": "call", "op": "logout"}]})"));
  TakeErrors();
  Find<AFCRDCloudCallHandler>("KitRDScreen/Call")->Execute();
  EXPECT_EQ(ExpectError("op[logout] is not allowed"), 1);
  EXPECT_THAT(*KitProbe::Hits, ElementsAre("failed"));
  WaitForNetwork();
  // Counted after the network has settled; a call that was sent after all would be on record by
  // now.
  EXPECT_EQ(std::ranges::count(_cloud.GetOps(), "logout"), 0);
}

TEST_F(KitRemoteDataTest, ARecordOfTheWrongShapeIsNone) {
  // A number where a list belongs makes Parse return nothing and log it, rather than give a
  // half-filled record.
  EXPECT_FALSE(AFCRDHandlersData::Parse(R"({"openUrlDataList": 3})"));
  EXPECT_EQ(ExpectError("AFCRDHandlersData could not be read"), 1);
  const Shared<AFCRDHandlersData> data = AFCRDHandlersData::Parse(R"({"openUrlDataList": []})");
  ASSERT_TRUE(data);
  // An absent list stays null, and an empty list is present with no entries. Code that reads the
  // lists has to allow for both.
  EXPECT_FALSE(data->cloudCallDataList);
  EXPECT_TRUE(data->openUrlDataList && data->openUrlDataList->empty());
}

}  // namespace
}  // namespace mivo
