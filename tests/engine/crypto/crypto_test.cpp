/*
 * Compares digests with known values and tries Base64, the comparison of bytes and new GUIDs on
 * good and bad input. It uses the functions directly and needs no running app.
 */
#include "engine/crypto/crypto.h"

#include <gmock/gmock.h>

namespace {

using namespace engine::Crypto;

TEST(CryptoTest, DigestsMatchThePublishedVectors) {
  EXPECT_EQ(ToHex(Md5("abc"), LetterCase::Upper), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(ToHex(Sha1({})), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
  EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // The message comes first and the key second.
  EXPECT_EQ(ToHex(HmacSha256("what do ya want for nothing?", "Jefe")),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  EXPECT_EQ(ToHex(HmacSha256({}, {})), "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
}

TEST(CryptoTest, Base64GoesBothWaysAndRefusesWhatIsNot) {
  // The last pair is given a length because its zero bytes would otherwise end the string; it also
  // covers the characters + and /.
  const std::pair<std::string, std::string> pairs[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {{"\xfb\xff\0\0", 4}, "+/8AAA=="}};
  for (const auto& [bytes, text] : pairs) {
    EXPECT_EQ(ToBase64(bytes), text);
    EXPECT_EQ(FromBase64(text), bytes);
  }
  // White space is skipped, even between groups.
  EXPECT_EQ(FromBase64(" Zm9v\r\nYg==\n"), "foob");
  // Refused are missing, surplus or misplaced padding, data after the padding, the URL variant's -
  // and _, and bytes outside ASCII.
  for (const char* text : {"Zg", "Zg=", "Z===", "====", "Zg==Zg==", "Z=g=", "Zm-_", "Zm9\xc3"}) {
    EXPECT_EQ(FromBase64(text), std::nullopt) << text;
  }
}

TEST(CryptoTest, OnlyTheSameBytesAreEqual) {
  EXPECT_TRUE(EqualInConstantTime("abc", "abc"));
  EXPECT_FALSE(EqualInConstantTime("abc", "abd"));
  // The empty text is the start of any other, so comparing just the shared length would call these
  // equal.
  EXPECT_FALSE(EqualInConstantTime("", "abc"));
}

TEST(CryptoTest, GuidsAreWellFormedAndDiffer) {
  // The fixed 4 marks a random GUID, and 8, 9, a or b the standard variant.
  EXPECT_THAT(NewGuid(), testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
  EXPECT_NE(NewGuid(), NewGuid());
}

}  // namespace
