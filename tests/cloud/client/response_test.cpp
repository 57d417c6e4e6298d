#include "cloud/client/response.h"
#include <nlohmann/json.hpp>

#include "cloud/client/cloud_responses.h"
#include "cloud/client/cloud_test.h"
#include "cloud/client/mivo_cloud_manager.h"
#include "cloud/client/user.h"
#include "cloud/parents/for_parents_manager.h"
#include "framework/storage/keychain_manager.h"
#include "framework/utils/jwt_service.h"
#include "framework/windows/message.h"
#include "support/shell_command.h"

namespace mivo {
namespace {

class ResponseTest : public CloudTest {
 protected:
  // The flag has to be up before the base launch, because the start-up that would register runs
  // there. A registration would write device keys into the keychain, which the tests expect to
  // find without them.
  void OnLaunched() override {
    *User::IsInitInProgress = true;  // no registration of its own
    CloudTest::OnLaunched();
  }

  // Signs the payload and wraps it in a successful outer reply. The extra text is pasted raw after
  // the token's closing quote, so it must begin with a comma, as in ,"a":1. The doubled braces are
  // fmt's way to write single ones.
  std::string Reply(std::string_view payload, std::string_view passphrase, std::string_view extra = "") const {
    return fmt::format(R"({{"result":"1","status":"200","message":"OK","jwt":"{}"{}}})",
                       JWTService::GenerateToken(payload, passphrase), extra);
  }
};

TEST_F(ResponseTest, TheResultIsOkOnlyForOne) {
  struct Case {
    std::string text;
    bool isOk;
    std::string error;
  };
  // The result is judged apart from the other fields: a reply with nothing but "result":"1" is OK
  // although its missing status is logged, and the number 1 counts like the text "1". An array is
  // valid JSON but gives the same error as an empty object. An empty error column means that the
  // row looks for none.
  const std::vector<Case> cases = {
      {"", false, "responseText is null or empry!"},
      {"{}", false, "data is empty!"},
      {"[1]", false, "data is empty!"},
      {R"({"result":"1"})", true, "Failed to get value from response! fromKey[status]"},
      {R"({"result":1,"status":"200","message":""})", true, ""},
      {R"({"result":"0","status":"500","message":"x"})", false, ""},
  };
  for (const Case& test : cases) {
    const Response reply(test.text);
    EXPECT_EQ(reply.IsResultOk(), test.isOk) << test.text;
    if (!test.error.empty()) ExpectError(test.error);
  }
  // The row with only a result lacks the message as well as the status. The loop looks for one
  // error per row, so the second is matched here.
  ExpectError("fromKey[message]");
}

TEST_F(ResponseTest, StatusesRevokeTheLoginOrTheRegistrationWhateverTheResult) {
  // All three keys are stored first, since finding a key absent proves nothing unless it was
  // there. The 401 drops only the access token, while the 403 drops the device token together with
  // its passphrase.
  KeychainManager::SetString(User::DEVICE_TOKEN_KEY, "device");
  KeychainManager::SetString(User::JWT_PASSPHRASE_KEY, "own");
  KeychainManager::SetString(User::ACCESS_TOKEN_KEY, "parent");
  EXPECT_TRUE(Response(R"({"result":"1","status":"401","message":""})").IsResultOk());
  EXPECT_FALSE(User::HasAccessToken());
  EXPECT_TRUE(User::HasDeviceToken());

  Response(R"({"result":"0","status":"403","message":""})");
  EXPECT_FALSE(User::HasDeviceToken());
  EXPECT_FALSE(User::HasJwtPassPhrase());
}

TEST_F(ResponseTest, OnlyAVerifiedTokenIsReadAndARegistrationNeedsOne) {
  const std::string registration = R"({"device_token":"d","jwt_passphrase":"p"})";
  // No device passphrase is stored in this test, so the default one is what verifies a token.
  const RegisterDeviceResponse good(Reply(registration, _cloud.GetDefaultPassphrase()));
  EXPECT_TRUE(good.IsResultOk());
  EXPECT_EQ(good.deviceToken, "d");
  EXPECT_EQ(good.jwtPassphrase, "p");

  const Response forged(Reply(registration, "another key"));
  EXPECT_EQ(ExpectError("Invalid token specified: Signature verification failed!"), 1) << "logged once";
  EXPECT_TRUE(forged.IsResultOk()) << "the service's own result stands";
  // After a failed signature the payload is left null, while the result still reads as OK. Code
  // that needs the payload must therefore check jwtData and not rely on IsResultOk alone.
  EXPECT_EQ(forged.jwtData, nullptr);
  const RegisterDeviceResponse forgedRegistration(Reply(registration, "another key"));
  ExpectError("Invalid token specified");
  EXPECT_FALSE(forgedRegistration.IsResultOk()) << "nothing unverified is stored";
  EXPECT_EQ(forgedRegistration.deviceToken, "");

  // This payload verifies but has text in place of the list of games and no cloud id. The missing
  // id is logged and the games stay empty, so a malformed field does not stop the reply from being
  // built.
  const ClientStateResponse state(Reply(R"({"installed_games":"none"})", _cloud.GetDefaultPassphrase()));
  ExpectError("fromKey[mivo_cloud_id]");
  EXPECT_TRUE(state.installedGames.empty());
}

TEST_F(ResponseTest, AnAccessTokenIsKeptOnlyForARegisteredDevice) {
  const std::string login = R"({"access_token":"parent"})";
  // The signature is good here; the token is refused only because no device token is stored.
  Response(Reply(login, _cloud.GetDefaultPassphrase()));
  ExpectError("Got AccessToken but have no device!");
  EXPECT_FALSE(User::HasAccessToken());

  // With a passphrase stored for the device, the same login is now signed with "own" instead of
  // the default.
  KeychainManager::SetString(User::DEVICE_TOKEN_KEY, "device");
  KeychainManager::SetString(User::JWT_PASSPHRASE_KEY, "own");
  Response(Reply(login, "own"));
  EXPECT_EQ(User::GetAccessToken(), "parent");
}

TEST_F(ResponseTest, GameDataAndAnalyticsRepliesReadTheirPlainKeys) {
  // NO_DATA is a marker and not Base64: the reply is OK, yet hasData stays false. Other text is
  // decoded from Base64, and a value that is not text is logged as an error.
  const GetGameDataResponse none(R"({"result":"1","status":"","message":"","game_data":"NO_DATA"})");
  EXPECT_TRUE(none.IsResultOk());
  EXPECT_FALSE(none.hasData);
  const GetGameDataResponse saved(R"({"result":"1","status":"","message":"","game_data":"eyJhIjoxfQ=="})");
  EXPECT_EQ(saved.gameDataJson, R"({"a":1})");
  GetGameDataResponse(R"({"result":"1","status":"","message":"","game_data":7})");
  ExpectError("Failed to get game_data (gameDataObject is not a string)");

  // The flag comes from the message text. The interval arrives as text and is parsed; 2.5 has an
  // exact float value, so comparing for equality works.
  EXPECT_TRUE(AnalyticsResponse(R"({"result":"0","status":"","message":"BAD_VERSION"})").isBadVersion);
  EXPECT_EQ(AnalyticsResponse(R"({"result":"1","status":"","message":"","interval_override":"2.5"})").intervalOverride,
            2.5f);
}

TEST_F(ResponseTest, AClientMessageNeedsItsThreeTextsAndMayOpenWithoutAWindow) {
  const auto reply = [](std::string_view popup) {
    return fmt::format(
        R"({{"result":"1","status":"","message":"","client_message":{{"popup":{},"fields":{{"a":" ","b":2}}}}}})",
        popup);
  };
  // The empty cta leaves one of the three texts missing, so the message is kept without a popup.
  // Of its fields, the blank "a" is dropped and the number 2 becomes the text "2".
  const Response blank(reply(R"({"title":"Hi","description":"News","cta":""})"));
  ASSERT_TRUE(blank.clientMessage);
  EXPECT_FALSE(blank.clientMessage->popup);
  EXPECT_EQ(blank.clientMessage->fields, (std::vector<std::pair<std::string, std::string>>{{"b", "2"}}));

  // With autoOpenUrl set to "1", TryShowPopup reports success by opening the address, and no
  // window is made.
  const Response opens(reply(R"({"title":"Hi","description":"News","cta":"Go","ctaUrl":"/news","autoOpenUrl":"1"})"));
  EXPECT_TRUE(opens.clientMessage->TryShowPopup());
  Step();
  EXPECT_TRUE(Scenes::FindAll<Message>().empty());
  EXPECT_TRUE(*ForParentsManager::IsSceneOpen) << "its address is a page of the parents' area";

  // Nothing calls TryShowPopup here: with isForcedMessage set to "1", building the response is
  // enough to bring up the window.
  const Response shows(reply(R"({"title":"Hi","description":"News","cta":"OK","isForcedMessage":"1"})"));
  Step();
  EXPECT_EQ(Scenes::FindAll<Message>().size(), 1u);
}

/// Tokens are held against a JWT library that is not ours, in both directions.
TEST_F(ResponseTest, TokensAgreeWithAnotherImplementation) {
  Json data = {{"caller", "é"}};
  const std::string token = MivoCloudManager::GetJwtData(data, "", "", "");
  const std::string passphrase = _cloud.GetDefaultPassphrase();
  // The shell gets the program between single quotes, so its text may contain only double ones.
  // The encoding variable makes Python print é as UTF-8 whatever the locale is.
  const auto python = [](const std::string& program) {
    return testing_support::RunShell("PYTHONIOENCODING=utf-8 /usr/bin/python3 -c '" + program + "'");
  };
  // The output is compared byte for byte with WriteJson. Python would by default escape é, put
  // spaces after commas and colons and end with a newline, and each of these would break the
  // match.
  const testing_support::ShellResult decoded = python(fmt::format(
      "import jwt,json; print(json.dumps(jwt.decode(\"{}\", \"{}\", algorithms=[\"HS256\"]), ensure_ascii=False, "
      "separators=(\",\",\":\")), end=\"\")",
      token, passphrase));
  ASSERT_EQ(decoded.status, 0) << decoded.output;
  EXPECT_EQ(decoded.output, WriteJson(data));

  const testing_support::ShellResult encoded = python(fmt::format(
      "import jwt; print(jwt.encode({{\"device_token\":\"d\",\"jwt_passphrase\":\"p\"}}, \"{}\", algorithm=\"HS256\"), "
      "end=\"\")",
      passphrase));
  ASSERT_EQ(encoded.status, 0) << encoded.output;
  const RegisterDeviceResponse reply(
      fmt::format(R"({{"result":"1","status":"200","message":"OK","jwt":"{}"}})", encoded.output));
  EXPECT_EQ(reply.deviceToken, "d");

  // The stand-in takes what the other library signs, and answers in a way that verifies here.
  const testing_support::ShellResult posted = python(fmt::format(
      "import jwt,urllib.request as r,urllib.parse as p; t=jwt.encode({{\"deviceName\":\"py\"}}, \"{}\", "
      "algorithm=\"HS256\"); print(r.urlopen(\"{}registerDevice\", p.urlencode({{\"jwt\":t}}).encode()).read()"
      ".decode(), end=\"\")",
      passphrase, _cloud.GetUrl()));
  ASSERT_EQ(posted.status, 0) << posted.output;
  EXPECT_TRUE(RegisterDeviceResponse(posted.output).deviceToken.starts_with("device-py-"));
}

}  // namespace
}  // namespace mivo
