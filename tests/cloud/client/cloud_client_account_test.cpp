#include <nlohmann/json.hpp>

#include "cloud/client/cloud_test.h"
#include "cloud/client/mivo_cloud_manager.h"
#include "cloud/client/response.h"
#include "cloud/client/user.h"
#include "framework/storage/keychain_manager.h"

namespace mivo {
namespace {

using ::testing::ElementsAre;
using Reply = testing_support::LoopbackServer::Reply;
using Call = testing_support::CloudStandIn::Call;

class CloudClientAccountTest : public CloudTest {
 protected:
  void OnLaunched() override {
    // Added before the base class goes on with the launch, so that a sync raised from there on is
    // recorded too.
    User::OnSyncAction.Add(TheRun(), [this](User::SyncType type) { _syncs.push_back(type); });
    CloudTest::OnLaunched();
  }

  /// Calls the operation once the device is registered, and gives its reply.
  Response Ask(const std::function<void(MivoCloudManager&, Callback<const Response&>)>& operation) {
    WaitUntil([] { return User::CanUseCloud(); });
    std::optional<Response> reply;
    operation(*MivoCloudManager::Instance, {TheRun(), [&](const Response& response) { reply = response; }});
    WaitUntil([&] { return reply.has_value(); });
    // If the wait ends without a reply, a default Response is returned instead of reading an empty
    // optional.
    return reply.value_or(Response());
  }
  /// The payload of the last call of that operation.
  Json LastPayload(std::string_view op) const {
    const std::vector<Call> calls = _cloud.GetCalls();
    // Searches from the back, so that an operation sent twice gives its newest payload. If it was
    // never sent, the result is an empty object, on which value() falls back to its default.
    const auto found = std::ranges::find(calls.rbegin(), calls.rend(), op, &Call::op);
    return found == calls.rend() ? Json::object() : Json::parse(found->payload);
  }
  int CountOf(std::string_view op) const { return static_cast<int>(std::ranges::count(_cloud.GetOps(), op)); }

  // In order of arrival. It starts empty, so back() needs at least one sync to have happened.
  std::vector<User::SyncType> _syncs;
};

TEST_F(CloudClientAccountTest, ASignupLogsTheParentInAndASecondOneAddsCredentials) {
  const auto signup = [](MivoCloudManager& cloud, Callback<const Response&> done) {
    cloud.Signup("mum@example.org", "Secret1!", done);
  };
  EXPECT_TRUE(Ask(signup).IsResultOk());
  EXPECT_EQ(CountOf("signup"), 1);
  EXPECT_EQ(LastPayload("signup").value("email", ""), "mum@example.org");
  EXPECT_EQ(LastPayload("signup").value("password", ""), "Secret1!");
  EXPECT_EQ(User::GetAccessToken(), "parent-mum@example.org");
  EXPECT_EQ(_syncs.back(), User::SyncType::Signup);

  // The first signup stored an access token, so the same call now goes out as add-credentials with
  // that token, and the signup count stays at 1.
  EXPECT_TRUE(Ask(signup).IsResultOk());
  EXPECT_EQ(CountOf("signup"), 1);
  EXPECT_EQ(LastPayload("add-credentials").value("access_token", ""), "parent-mum@example.org");
}

TEST_F(CloudClientAccountTest, AFailedLogoutKeepsTheLoginAndAGoodOneForgetsIt) {
  // Writing the token straight into the keychain logs the parent in without a signup.
  KeychainManager::SetString(User::ACCESS_TOKEN_KEY, "parent");
  const auto logout = [](MivoCloudManager& cloud, Callback<const Response&> done) { cloud.Logout(done); };
  _cloud.Handle("logout", [](const Call&) { return Reply{.status = 500}; });
  EXPECT_FALSE(Ask(logout).IsResultOk());
  // Takes away what the failed request logged, as its wording does not matter to this test.
  TakeErrors();
  EXPECT_EQ(User::GetAccessToken(), "parent");

  _cloud.Handle("logout",
                [](const Call&) { return Reply{.body = R"({"result": "1", "status": "200", "message": "OK"})"}; });
  EXPECT_TRUE(Ask(logout).IsResultOk());
  EXPECT_FALSE(User::HasAccessToken());
}

TEST_F(CloudClientAccountTest, SupportMessagesSendTheirFieldsFirstInOrder) {
  // An operation, the name it is sent under and the keys that must open its payload, in this
  // order.
  struct Case {
    std::function<void(MivoCloudManager&, Callback<const Response&>)> operation;
    std::string op;
    std::vector<std::string> keys;
  };
  const std::vector<Case> cases = {
      {[](auto& cloud, auto done) { cloud.ChangePassword("Old1!x", "New1!x", "New1!x", done); },
       "changePassword",
       {"password", "newPassword", "confirmPassword"}},
      {[](auto& cloud, auto done) { cloud.SubscribeToNewsletter("dad@example.org", done); },
       "subscribe_to_newsletter",
       {"email"}},
      {[](auto& cloud, auto done) { cloud.SendFeedbackEmail("Dad", "dad@example.org", "We love the lake", done); },
       "feedback",
       {"feedback_name", "feedback_email", "feedback_message"}},
      {[](auto& cloud, auto done) { cloud.SendContactUsEmail("Dad", "dad@example.org", "Help", "Where is it?", done); },
       "contactUs",
       {"contactus_name", "contactus_email", "contactus_topic", "contactus_message"}},
  };
  for (const Case& test : cases) {
    EXPECT_TRUE(Ask(test.operation).IsResultOk()) << test.op;
    const Json payload = LastPayload(test.op);
    std::vector<std::string> keys;
    // This relies on Json keeping the order of insertion: a sorted map would put confirmPassword
    // before newPassword and password.
    for (const auto& [key, value] : payload.items()) keys.push_back(key);
    // Cuts off the common keys that follow the operation's own; for feedback three keys remain. A
    // payload with too few keys is padded with empty strings, and the comparison then fails.
    keys.resize(test.keys.size());
    EXPECT_EQ(keys, test.keys) << test.op;
  }
  EXPECT_TRUE(WasLogged("Sending Request: op[contactUs]"));
}

TEST_F(CloudClientAccountTest, TheForgottenPasswordPageOpensInTheBrowser) {
  MivoCloudManager::Instance->OpenForgotPasswordUrl();
  EXPECT_THAT(GetShell().addresses, ElementsAre(_cloud.GetUrl() + "forgotPassword"));
}

TEST(CloudClientAccountRulesTest, EmailsAndPasswords) {
  EXPECT_TRUE(User::IsEmailValid("mum@example.org"));
  EXPECT_TRUE(User::IsEmailValid("write to mum@example.org today")) << "the pattern is not anchored";
  EXPECT_FALSE(User::IsEmailValid("mum@example"));
  EXPECT_FALSE(User::IsEmailValid("mum.example.org"));

  // Six characters pass here and the five of "Ab12!" fail below, which puts the minimum at six.
  EXPECT_TRUE(User::IsPasswordValid("Abc12!"));
  // Forty characters, to show that a password of this length is still accepted.
  EXPECT_TRUE(User::IsPasswordValid("Abcdefghij1234567890!@#$%^&*Abcdefghij12"));
  // From here on each password breaks a single rule, so that no other rule can explain the
  // refusal.
  EXPECT_FALSE(User::IsPasswordValid("abcd12!")) << "no capital";
  EXPECT_FALSE(User::IsPasswordValid("Abc 12!")) << "a space";
  EXPECT_FALSE(User::IsPasswordValid("Ab12!")) << "too short";
  EXPECT_FALSE(User::IsPasswordValid("Abcd12")) << "no symbol";
  EXPECT_FALSE(User::IsPasswordValid("ABCD12!")) << "no small letter";
  EXPECT_FALSE(User::IsPasswordValid("Abcdef!")) << "no digit";
}

}  // namespace
}  // namespace mivo
