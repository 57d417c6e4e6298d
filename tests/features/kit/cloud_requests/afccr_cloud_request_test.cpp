#include <nlohmann/json.hpp>

#include "cloud/analytics/analytics_context.h"
#include "cloud/client/cloud_test.h"
#include "cloud/client/user.h"
#include "engine/core/strings.h"
#include "engine/ui/sprite_image.h"
#include "engine/ui/text.h"
#include "features/kit/analytics/afccr_analytics.h"
#include "features/kit/cloud_requests/afccr_cloud_request_handler.h"
#include "features/kit/cloud_requests/afccr_conditions.h"
#include "features/kit/cloud_requests/afccr_media.h"
#include "features/kit/cloud_requests/afccr_readers.h"
#include "features/kit/kit_probe.h"
#include "features/media/texture_component.h"
#include "framework/storage/remote_assets_gc_manager.h"
#include "framework/storage/remote_assets_manager.h"

namespace mivo {
namespace {

using ::testing::ElementsAre;

/// A screen that asks the stand-in which game comes next, and pieces that read the answer.
class KitCloudRequestTest : public CloudTest {
 protected:
  // The canvas is spawned after the scene has loaded, so that it belongs to the empty scene. Tests
  // start once the user can use the cloud; a request sent earlier would depend on how far the
  // login had come.
  void OnLaunched() override {
    CloudTest::OnLaunched();
    LoadScene(kEmptyScene);
    _canvas = Spawn(R"({"name": "Canvas", "canvas": {}})");
    WaitUntil([] { return User::CanUseCloud(); });
  }

  // Online, the library looks for its remote screen, which this stand-in does not offer.
  void TearDown() override {
    // Quitting comes first, so errors raised while shutting down are collected too. The loop
    // forgives the missing catalogue and fails the test for any other error that was left
    // unclaimed.
    Quit();
    for (const std::string& error : TakeErrors()) {
      if (!engine::ContainsText(error, "There is no remote catalogue")) ADD_FAILURE() << "Unexpected error: " << error;
    }
    CloudTest::TearDown();
  }

  /// A requester under the canvas, named as given, with the settings added to its own.
  AFCCRCloudRequestHandler& SpawnRequester(std::string_view name, std::string_view settings = "",
                                           std::string_view op = "next-game") {
    // The settings are pasted in right behind the "_onFinish" array, so they must begin with a
    // comma, as in ", \"_sendScreenDimensions\": true". The name doubles as the text of the finish
    // hit, which tells requesters apart. The target "/" is the top of the spawned tree, here the
    // requester itself and not the canvas.
    return *Spawn(fmt::format(R"({{"name": "{}", "components": {{"KitProbe": {{}}, "AFCCRCloudRequestHandler": {{
        "_op": "{}", "_responseKey": "NextGame",
        "_onFinish": [{{"target": "/", "call": "KitProbe.Hit", "with": "{}"}}]{}}}}}}})",
                              name, op, name, settings),
                  {.parent = _canvas})
                .GetComponent<AFCCRCloudRequestHandler>();
  }

  // The result of the lookup shows in the pointer: it is null when nothing is stored under the
  // key.
  static std::shared_ptr<const Json> Stored() {
    AFCCRCloudRequestHandler::ResponseData data;
    AFCCRCloudRequestHandler::TryGetResponseData("NextGame", data);
    return data;
  }

  // Hits add up over the whole test, so count is the total so far and not the number of new ones.
  void AwaitHits(size_t count) {
    WaitUntil([&] { return KitProbe::Hits.size() >= count; });
  }

  // Parent of the spawned requesters, which is why tests find them under "Canvas/".
  Ref<SceneObject> _canvas;
};

TEST_F(KitCloudRequestTest, ARequestTriggeredTwiceSendsOnceAndStoresTheVerifiedData) {
  _cloud.SetNextGame(1004);
  AFCCRCloudRequestHandler& requester = SpawnRequester("Requester", R"(, "_sendScreenDimensions": true)");
  requester.SendCloudRequest();
  // The first request is still under way here, so this call must be swallowed.
  requester.SendCloudRequest();
  AwaitHits(1);
  // Lets the network fall quiet before counting, as a second request could otherwise still be on
  // its way when the first has finished.
  WaitForNetwork();
  EXPECT_EQ(std::ranges::count(_cloud.GetOps(), "next-game"), 1);
  const std::vector<testing_support::CloudStandIn::Call> calls = _cloud.GetCalls();
  const auto call = std::ranges::find(calls, "next-game", &testing_support::CloudStandIn::Call::op);
  const Json sent = Json::parse(call->payload);
  EXPECT_EQ(sent.at("addressables_version"), 18);
  EXPECT_GT(sent.at("screen_width").get<int>(), 0);
  // Stops the test here if nothing is stored, because the next line reads through the pointer.
  ASSERT_TRUE(Stored());
  EXPECT_EQ(Stored()->at("nextGame").at("gameId"), 1004);
}

// The first request succeeds and the second meets a cloud that is down. The old data has to
// survive, and the finish event must not come again.
TEST_F(KitCloudRequestTest, AFailedReplyKeepsTheDataBeforeIt) {
  _cloud.SetNextGame(1004);
  AFCCRCloudRequestHandler& requester = SpawnRequester("Requester");
  requester.SendCloudRequest();
  AwaitHits(1);
  const std::shared_ptr<const Json> first = Stored();

  _cloud.SetDown(true);
  requester.SendCloudRequest();
  WaitForNetwork();
  Step(3);
  TakeErrors();
  // Compares the pointers and not the contents, so even an equal copy put in its place would fail.
  EXPECT_EQ(Stored(), first);
  EXPECT_EQ(KitProbe::Hits.size(), 1u) << "no finish for a failure";
}

// Each requester removes the stored data when destroyed, but only if the last reply was its own.
// "Early" stores first and "Late" replaces it, so destroying "Early" changes nothing and
// destroying "Late" empties the key.
TEST_F(KitCloudRequestTest, ARequesterTakesItsDataAwayUnlessAnotherHasStoredSince) {
  _cloud.SetNextGame(1004);
  SpawnRequester("Early").SendCloudRequest();
  // Waiting here fixes the order of the two replies; without it "Late" might store first.
  AwaitHits(1);
  SpawnRequester("Late").SendCloudRequest();
  AwaitHits(2);
  Find("Canvas/Early")->Destroy();
  Step();
  EXPECT_TRUE(Stored()) << "the later reply is not the early requester's";
  Find("Canvas/Late")->Destroy();
  Step();
  EXPECT_FALSE(Stored());

  SpawnRequester("Keeper", R"(, "_keepResponseDataPostDestroy": true)").SendCloudRequest();
  // The third hit of the test, after those of "Early" and "Late".
  AwaitHits(3);
  Find("Canvas/Keeper")->Destroy();
  Step();
  EXPECT_TRUE(Stored());
}

// A context is normally kept once it has been worked out. A try made before the reply must
// therefore not count, or "[game]" would stay unfilled for good. The first call reports the
// missing data and leaves Current empty; the second finds game 1004 and turns the number into
// text.
TEST_F(KitCloudRequestTest, AContextAskedForBeforeTheReplyIsFilledOnceItComes) {
  _cloud.SetNextGame(1004);
  auto& context = *Spawn(R"({"name": "Context", "components": {"AFCCRAnalyticsContextSetter": {"_useCR": true,
      "_cloudResponseKey": "NextGame", "_parameters": ["NextGame", "[game]"],
      "_cloudPaths": [{"key": "[game]", "path": ["nextGame", "gameId"]}]}}})")
                       .GetComponent<AFCCRAnalyticsContextSetter>();
  context.SetContext();
  EXPECT_EQ(ExpectError("No data found for key _cloudRequestKey[NextGame]!"), 1);
  EXPECT_FALSE(*Context::Current);

  SpawnRequester("Requester").SendCloudRequest();
  AwaitHits(1);
  context.SetContext();
  ASSERT_TRUE(*Context::Current);
  EXPECT_THAT(**Context::Current, ElementsAre("NextGame", "1004")) << "not the placeholder kept from before";
}

// "Wait" sets the other readers off, in the order of its list, once data is there. The text shows
// 1004, the condition is met because 1004 >= 1000, and the reply has no trailer. With the
// requester's own finish in front that makes four hits, since the title and the start of the timer
// record none.
TEST_F(KitCloudRequestTest, ReadersTakeTheirValuesByPath) {
  _cloud.SetNextGame(1004);
  Spawn(R"({"name": "Readers", "components": {"KitProbe": {}}, "children": [
      {"name": "Wait", "components": {"AFCCRWaitForResponseData": {"_callType": 1, "_cloudResponseKey": "NextGame",
        "_onResponseDataAvailable": [{"target": "/", "call": "KitProbe.Hit", "with": "available"},
                                     {"target": "../Title", "call": "AFCCRText.PerformAction"},
                                     {"target": "../Known", "call": "AFCCRIntConditionHandler.PerformAction"},
                                     {"target": "../Missing", "call": "AFCCRKeyExistConditionHandler.PerformAction"},
                                     {"target": "../Timer", "call": "AFCCRTimerHandler.StartTimer"}]}}},
      {"name": "Title", "rect": [100, 40], "text": {}, "components": {"AFCCRText": {"_cloudResponseKey": "NextGame",
        "_path": ["nextGame", "gameId"], "_text": "."}}},
      {"name": "Known", "components": {"AFCCRIntConditionHandler": {"_cloudResponseKey": "NextGame",
        "_path": ["nextGame", "gameId"], "_testType": "GEqual", "_conditionValue": 1000,
        "_onConditionMetEvent": [{"target": "/", "call": "KitProbe.Hit", "with": "bundle"}]}}},
      {"name": "Missing", "components": {"AFCCRKeyExistConditionHandler": {"_cloudResponseKey": "NextGame",
        "_path": ["nextGame", "trailer"],
        "_onConditionNotMetEvent": [{"target": "/", "call": "KitProbe.Hit", "with": "no trailer"}]}}},
      {"name": "Timer", "components": {"AFCCRTimerHandler": {"_cloudResponseKey": "NextGame",
        "_path": ["nextGame", "offerSeconds"],
        "_onTimerComplete": [{"target": "/", "call": "KitProbe.Hit", "with": "offer over"}]}}}]})");
  // Gives the waiting reader some frames without data, in which it must stay silent.
  Step(3);
  EXPECT_TRUE(KitProbe::Hits.empty());
  SpawnRequester("Requester").SendCloudRequest();
  AwaitHits(4);
  EXPECT_THAT(*KitProbe::Hits, ElementsAre("Requester", "available", "bundle", "no trailer"));
  EXPECT_EQ(Find<Text>("Readers/Title")->GetText(), "1004");
  // The timer takes its length from "offerSeconds" in the reply, and 0.6 seconds is enough for it
  // to run out.
  Advance(0.6s);
  EXPECT_EQ(KitProbe::Hits.back(), "offer over");
}

// Covers two ways of having no value: nothing stored under the key, and a reply without a "name".
// Both report an error and raise the "not met" event, so a screen still gets an answer.
TEST_F(KitCloudRequestTest, ReadersWithoutDataOrPathAreNotMet) {
  SceneObject& text = Spawn(R"({"name": "Label", "components": {"KitProbe": {}, "AFCCRStringConditionHandler": {
      "_cloudResponseKey": "NextGame", "_path": ["nextGame", "name"], "_conditionValue": "",
      "_onConditionNotMetEvent": [{"target": "/", "call": "KitProbe.Hit", "with": "not met"}]}}})");
  text.GetComponent<AFCCRStringConditionHandler>()->PerformAction();
  EXPECT_EQ(ExpectError("No data found for key _cloudRequestKey[NextGame]!"), 1);

  _cloud.SetNextGame(1004);
  SpawnRequester("Requester").SendCloudRequest();
  // Waits for two hits, as "not met" from the first try is already among them.
  AwaitHits(2);
  text.GetComponent<AFCCRStringConditionHandler>()->PerformAction();
  EXPECT_EQ(ExpectError("No value found for key[name]"), 1);
  EXPECT_THAT(*KitProbe::Hits, ElementsAre("not met", "Requester", "not met"));
}

// Nobody calls SendCloudRequest here; with this call type the requester starts by itself. Its
// finish event goes to the cover, which reads the address from the reply and loads the picture,
// and "cover" is recorded once that has succeeded. The requester records no hit of its own.
TEST_F(KitCloudRequestTest, ACoverComesFromTheAddressInTheReply) {
  _cloud.SetNextGame(1004);
  Spawn(R"({"name": "NextGame", "components": {"KitProbe": {}, "AFCCRCloudRequestHandler": {"_callType": 3,
      "_op": "next-game", "_responseKey": "NextGame", "_group": "NextGame", "_textureComponents": ["Cover"],
      "_onFinish": [{"target": "Cover", "call": "AFCCRTextureComponent.PerformAction"}]}},
      "children": [{"name": "Cover", "rect": [60, 40], "image": {}, "components": {
        "TextureComponent": {"_image": "."},
        "AFCCRTextureComponent": {"_textureComponent": ".", "_fadeInDuration": 0, "_cloudResponseKey": "NextGame",
          "_path": ["nextGame", "libraryPage", "coverPhotoUrl"],
          "_onLoadSuccess": [{"target": "/", "call": "KitProbe.Hit", "with": "cover"}]}}}]})",
        {.parent = _canvas});
  AwaitHits(1);
  EXPECT_THAT(*KitProbe::Hits, ElementsAre("cover"));
  EXPECT_EQ(Find<TextureComponent>("NextGame/Cover")->GetTextureName(),
            RemoteAssetsManager::Instance->GetTextureNameForUrl(_cloud.GetNextGameCoverUrl()));
}

TEST_F(KitCloudRequestTest, AnOperationThatTheAppDoesNotListIsNotSent) {
  SpawnRequester("Requester", "", "logout").SendCloudRequest();
  Step(2);
  EXPECT_EQ(ExpectError("op[logout] is not allowed"), 1);
  EXPECT_EQ(std::ranges::count(_cloud.GetOps(), "logout"), 0);
}

}  // namespace
}  // namespace mivo
