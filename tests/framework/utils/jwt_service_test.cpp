/*
 * Checks that HS256 tokens are built, signed and read correctly: against the published example,
 * against the openssl command, and with tokens that must be refused. Decode() returns the payload
 * as text or nothing, and its last argument says whether the signature is verified.
 */
#include "framework/utils/jwt_service.h"

#include <cstdio>

#include "engine/core/strings.h"
#include "support/app_test.h"

namespace mivo {
namespace {

using JWTServiceTest = AppTest;

TEST_F(JWTServiceTest, DecodesTheExampleOfRfc7515) {
  // The example gives its key in base64url. The signature is made with the decoded bytes, so
  // passing the text itself would not verify.
  const std::string key =
      JWTService::Base64Decode("AyM1SysPpbyDfgZld3umj1qzKObwVMkoqQ-EstJQLr_T-1qS0gZH75aKtMN3Yj0iPS4hcgUuTwjAzZr1Z9CAow")
          .value();
  const std::string token =
      "eyJ0eXAiOiJKV1QiLA0KICJhbGciOiJIUzI1NiJ9."
      "eyJpc3MiOiJqb2UiLA0KICJleHAiOjEzMDA4MTkzODAsDQogImh0dHA6Ly9leGFtcGxlLmNvbS9pc19yb290Ijp0cnVlfQ."
      "dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk";
  // The payload comes back exactly as it was signed, line breaks and blanks included.
  EXPECT_EQ(JWTService::Decode(token, key, true),
            "{\"iss\":\"joe\",\r\n \"exp\":1300819380,\r\n \"http://example.com/is_root\":true}");
}

TEST_F(JWTServiceTest, TheOpensslCommandComputesTheSameSignature) {
  // The question mark is the third byte of its group, and its last six bits are all set. They
  // encode as 63, which is / in plain base64 but _ in a token, so the payload tells the two
  // alphabets apart.
  const std::vector<std::string> parts = Split(JWTService::GenerateToken(R"({"hello":"w?rld>>"})", "sesame"), '.');
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(JWTService::Base64Decode(parts[0]), R"({"typ":"JWT","alg":"HS256"})");

  // The command signs header and payload, then changes openssl's base64 to the token's form: other
  // letters for + and /, and no padding. The parts need no quotes, as base64url has no characters
  // special to the shell.
  const std::string command = fmt::format(
      "printf %s {}.{} | openssl dgst -sha256 -hmac sesame -binary | openssl base64 | tr +/ -_ | tr -d =", parts[0],
      parts[1]);
  std::array<char, 100> output{};
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_TRUE(pipe && std::fgets(output.data(), output.size(), pipe));
  pclose(pipe);
  // fgets() keeps the line break, so the output is trimmed.
  EXPECT_EQ(Trim(output.data()), parts[2]);
}

TEST_F(JWTServiceTest, RefusesWhatItCannotVerify) {
  const std::string token = JWTService::GenerateToken("{}", "sesame");
  const std::string body = token.substr(0, token.rfind('.'));
  const std::string signedWithNothing = body + "." + JWTService::Base64Encode(JWTService::HmacSHA256(body, ""));

  EXPECT_FALSE(JWTService::Decode(token, "other", true));
  EXPECT_FALSE(JWTService::Decode(body + ".", "sesame", true));
  // A wrong key and a missing signature are reported alike, once each.
  EXPECT_EQ(ExpectError("Invalid token specified: Signature verification failed!"), 2);
  EXPECT_FALSE(JWTService::Decode(signedWithNothing, "", true));
  ExpectError("secret is null!");
  EXPECT_FALSE(JWTService::Decode(body, "", false));
  ExpectError("fewer than three parts");
  // With verification off the wrong key does not matter.
  EXPECT_EQ(JWTService::Decode(token, "other", false), "{}");

  EXPECT_EQ(JWTService::GenerateToken("{}", ""), "SECRET_ERROR");
  ExpectError("secret is null or empty!");
}

}  // namespace
}  // namespace mivo
