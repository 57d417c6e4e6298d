#include "cloud/client/mivo_cloud_manager.h"
#include "cloud/client/response.h"

#include <array>

#include <nlohmann/json.hpp>

#include "cloud/client/cloud_test.h"
#include "cloud/client/user.h"
#include "engine/net/http.h"
#include "engine/storage/stored_settings.h"
#include "framework/app/settings_manager.h"
#include "framework/storage/keychain_manager.h"

namespace mivo {
namespace {

using ::testing::ElementsAre;
using Reply = testing_support::LoopbackServer::Reply;
using Call = testing_support::CloudStandIn::Call;

class MivoCloudManagerTest : public CloudTest {
 protected:
  /// The reply's text, once it has come.
  std::string Send(const std::string& op, Json* data) {
    // The callback writes to this local, so the helper has to stay until the reply is in. If none
    // comes, the result is the same empty text that a failed connection gives.
    std::optional<std::string> reply;
    MivoCloudManager::Instance->SendOperation(op, data, {TheRun(), [&](const std::string& text) { reply = text; }});
    EXPECT_FALSE(reply) << "no reply within the call";
    WaitUntil([&] { return reply.has_value(); });
    return reply.value_or("");
  }

  static std::vector<std::string> KeysOf(const Json& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map.items()) keys.push_back(key);
    return keys;
  }
};

TEST_F(MivoCloudManagerTest, TheCommonKeysJoinTheCallersOwnMapInOrderAndAreSigned) {
  // The registration comes first, so that there is a device token to join the payload.
  WaitUntil([] { return User::CanUseCloud(); });
  KeychainManager::SetString(User::ACCESS_TOKEN_KEY, "parent");
  // Sends the payload back as the body of an error reply, so a single call shows both what was
  // sent and that an error status does not swallow the body.
  _cloud.Handle("echo", [](const Call& call) { return Reply{.status = 500, .body = call.payload}; });

  // The caller's own game_id collides with a common key. The configured id replaces "mine", but
  // the key keeps its place at the front.
  Json data = {{"game_id", "mine"}, {"note", "hi"}};
  const Json sent = Json::parse(Send("echo", &data));
  ExpectError("SendRequest: url[" + _cloud.GetUrl() + "echo] error[HTTP status 500]");
  // The two are equal because SendOperation adds the common keys to the map behind the pointer; a
  // copy would leave the caller with two keys.
  EXPECT_EQ(sent, data) << "an error status still hands its body on, and the caller sees what was sent";
  EXPECT_THAT(KeysOf(sent),
              ElementsAre("game_id", "note", "device_token", "access_token", "bundle_id", "build_number", "cms_version",
                          "mivocore_version", "platform", "language_code", "country_code"));
  EXPECT_EQ(sent.at("game_id"), SettingsManager::MainSettings().gameId);
  EXPECT_EQ(sent.at("access_token"), "parent");
  EXPECT_EQ(sent.at("platform"), 2) << "Google Play";
  EXPECT_EQ(_cloud.GetCalls().back().apiKey, "");
  EXPECT_TRUE(WasLogged("Sending Request: op[echo]"));
  EXPECT_TRUE(WasLogged("No case found for LocalHost"));
}

TEST_F(MivoCloudManagerTest, AMissingMapAnswersAtOnceAndAFailedConnectionWithNothing) {
  static constexpr std::array<std::string_view, 5> kStartUpOps = {"registerDownload", "gameConfig", "getLibrary",
                                                                  "feed", "getAddressablesV2"};
  bool answered = false;
  MivoCloudManager::Instance->SendOperation("echo", nullptr,
                                            {TheRun(), [&](const std::string& text) { answered = text.empty(); }});
  // Checked without a wait: for a null map the callback runs inside the call, unlike in the helper
  // above.
  EXPECT_TRUE(answered);
  ExpectError("data is null!");

  // The start-up's requests go to the stand-in first, so that only the test's own call meets the dead address.
  WaitUntil([this] {
    return std::ranges::all_of(kStartUpOps, [&](std::string_view op) {
      return std::ranges::any_of(_cloud.GetCalls(), [&](const Call& call) { return call.op == op; });
    });
  });
  // A request the service has seen may still have its reply under way, so the network has to come
  // to rest before the address changes.
  WaitForNetwork();
  // No server is expected on port 1 of the loopback address, so the connection itself fails and
  // there is no status or body.
  CloudSettings::Override(CloudSettings{.localHostUrl = "http://127.0.0.1:1/"});
  Json data = Json::object();
  EXPECT_EQ(Send("echo", &data), "");
  ExpectError("SendRequest: url[http://127.0.0.1:1/echo] error[");
  // On a busy machine a batch of analytics records may go out meanwhile, and meet the dead address too.
  for (const std::string& error : TakeErrors()) {
    EXPECT_TRUE(error.starts_with("SendRequest: url[http://127.0.0.1:1/clientEvent]") ||
                error == "responseText is null or empry!")
        << error;
  }
}

TEST_F(MivoCloudManagerTest, AnUnparsableReplyIsNeverLoggedWhole) {
  WaitUntil([] { return User::CanUseCloud(); });
  const std::string secret = "jwt_passphrase: 0123456789abcdef";
  // Opens an object and a string and closes neither, so the body starts like a good reply but
  // cannot be parsed.
  _cloud.Handle("cut", [&](const Call&) { return Reply{.body = R"({"result":"1","jwt":")" + secret}; });
  Json data = Json::object();
  const Response reply(Send("cut", &data));
  ExpectError("data is empty!");
  // The length is enough to recognise a reply that was cut off, and it gives away none of the
  // content.
  EXPECT_TRUE(WasLogged(fmt::format("Failed to get response data! responseLength[{}]", reply.text.size())));
  EXPECT_FALSE(WasLogged("0123456789abcdef"));
  EXPECT_FALSE(reply.IsResultOk());
}

/// A build that names the cloud API, run in the editor as `Dev`. Its loop is kept from starting.
class CloudEnvironmentTest : public CloudTest {
 protected:
  CloudEnvironmentTest() {
    std::string host = _cloud.GetUrl();
    host.pop_back();
    // Replaces the settings made by the base constructor, and the base destructor clears them. The
    // two keys differ, so the recorded call shows which one was used.
    CloudSettings::Override(CloudSettings{.apiHost = host,
                                          .devApiKey = std::string(40, 'd'),
                                          .prodApiKey = std::string(40, 'p'),
                                          .defaultPassphrase = _cloud.GetDefaultPassphrase()});
    _facts.platform = Platform::Editor;
  }

  void OnLaunched() override {
    // Both this choice and the flag below have to be in place before the base class goes on with
    // the launch, where the environment and the loop come into play.
    StoredSettings::SetString("MivoCore_Editor_MivoCloudEnv", "dev");
    *User::IsInitInProgress = true;
    CloudTest::OnLaunched();
  }
};

TEST_F(CloudEnvironmentTest, OutsideLocalHostTheOperationFollowsTheEnvironmentsFolderWithItsKey) {
  MivoCloudManager& cloud = *MivoCloudManager::Instance;
  ASSERT_EQ(cloud.Env(), EnvType::Dev);
  EXPECT_EQ(cloud.GetHost(), _cloud.GetUrl() + "cloud/v2/dev/");
  _cloud.Handle("cloud/v2/dev/tavro-land/remote-config", [](const Call&) { return Reply{.body = "{}"}; });
  bool answered = false;
  Json data = Json::object();
  cloud.SendOperation("tavro-land/remote-config", &data, {TheRun(), [&](const std::string&) { answered = true; }});
  WaitUntil([&] { return answered; });
  // With the loop held back there is no registration traffic, so the test's own request is the
  // single call and index 0 is certain to be it.
  ASSERT_EQ(_cloud.GetCalls().size(), 1u);
  EXPECT_EQ(_cloud.GetCalls()[0].apiKey, std::string(40, 'd'));
  // No device was registered, so there is no passphrase of its own yet and the default one signs
  // the request.
  EXPECT_TRUE(_cloud.GetCalls()[0].isSignedByDefault);
}

using UnconfiguredCloudTest = testing_support::GameTest;

TEST_F(UnconfiguredCloudTest, AGameBuiltWithoutSettingsSendsNothing) {
  MivoCloudManager& cloud = *MivoCloudManager::Instance;
  EXPECT_EQ(cloud.Env(), EnvType::LocalHost);
  EXPECT_EQ(cloud.GetHost(), "");
  Pause();
  Resume();
  // The resume and these two seconds give the registration loop every chance to start, so the
  // missing log line below means that it stayed idle.
  Advance(2s);
  EXPECT_FALSE(*User::IsInitInProgress);
  EXPECT_FALSE(WasLogged("Sending Request"));

  std::optional<std::string> reply;
  Json data = Json::object();
  cloud.SendOperation("clientState", &data, {TheRun(), [&](const std::string& text) { reply = text; }});
  // Checked right after the call, before a frame has run, so a request that was queued and then
  // dropped would show here.
  EXPECT_EQ(Http::GetPendingCount(), 0);
  Step(2);
  // The callback still gets its empty text within two frames, so a caller that waits for an answer
  // is not left hanging.
  EXPECT_EQ(reply, "");
  EXPECT_EQ(Http::GetPendingCount(), 0);
}

}  // namespace
}  // namespace mivo
