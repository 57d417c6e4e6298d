/*
 * Wraps OpenSSL's digests, HMAC, Base64 and random bytes in functions that take and return
 * strings. In and Out adapt the strings to the pointers that OpenSSL wants, and Check turns a
 * failed call into an exception. Malformed Base64 is the caller's data rather than a library
 * failure, so it gives none instead.
 */
#include "engine/crypto/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace engine::Crypto {
namespace {

// OpenSSL reads a null pointer as "no key given", not as an empty one.
const unsigned char* In(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

void Check(bool succeeded) {
  if (!succeeded) throw std::runtime_error("The system's cryptography library failed");
}

std::string Digest(const EVP_MD* kind, std::string_view bytes) {
  // The result is raw bytes, not hex: 16 for MD5, 20 for SHA-1 and 32 for SHA-256.
  std::string digest(EVP_MD_get_size(kind), '\0');
  Check(EVP_Digest(In(bytes), bytes.size(), Out(digest), nullptr, kind, nullptr) == 1);
  return digest;
}

}  // namespace

std::string Md5(std::string_view bytes) { return Digest(EVP_md5(), bytes); }

std::string Sha1(std::string_view bytes) { return Digest(EVP_sha1(), bytes); }

std::string Sha256(std::string_view bytes) { return Digest(EVP_sha256(), bytes); }

std::string HmacSha256(std::string_view bytes, std::string_view key) {
  std::string digest(EVP_MD_get_size(EVP_sha256()), '\0');
  Check(HMAC(EVP_sha256(), In(key), static_cast<int>(key.size()), In(bytes), bytes.size(), Out(digest), nullptr));
  return digest;
}

bool EqualInConstantTime(std::string_view a, std::string_view b) {
  // CRYPTO_memcmp reads the same count from both sides, so the sizes must match first. It does not
  // stop at the first difference.
  return a.size() == b.size() && CRYPTO_memcmp(In(a), In(b), a.size()) == 0;
}

std::string ToHex(std::string_view bytes, LetterCase letterCase) {
  const char* digits = letterCase == LetterCase::Lower ? "0123456789abcdef" : "0123456789ABCDEF";
  std::string text;
  // The byte has to be unsigned, or 0x80 and above could shift to a negative index. 0xAF gives the
  // digits at 10 and 15, "af".
  for (const unsigned char byte : bytes) text += {digits[byte >> 4], digits[byte & 0xf]};
  return text;
}

std::string ToBase64(std::string_view bytes) {
  // EVP_EncodeBlock also writes a closing zero, hence the extra byte. Four bytes need (4 + 2) / 3
  // * 4 = 8 characters, so 9 are reserved and the resize cuts back to 8.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string packed(text);
  std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

  // OpenSSL takes "=" anywhere and decodes it as zeros, so the padding is checked and cut here.
  const size_t padding = packed.ends_with("==") ? 2 : packed.ends_with('=') ? 1 : 0;
  // The first character outside the alphabet may come no earlier than the padding. "QQ==" has it
  // at 2 = 4 - 2 and passes; "Q=Q=" has it at 1, before 3, and fails. Empty text passes and
  // decodes to an empty string.
  if (packed.size() % 4 != 0 || packed.find_first_not_of(kAlphabet) < packed.size() - padding) return std::nullopt;

  std::string bytes(packed.size() / 4 * 3, '\0');
  Check(EVP_DecodeBlock(Out(bytes), In(packed), static_cast<int>(packed.size())) >= 0);
  // OpenSSL counts three bytes for every four characters, padded or not, so "QQ==" yields 3 and is
  // cut to 1.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string NewGuid() {
  std::string bytes(16, '\0');
  Check(RAND_bytes(Out(bytes), static_cast<int>(bytes.size())) == 1);
  bytes[6] = static_cast<char>((bytes[6] & 0x0f) | 0x40);  // version
  bytes[8] = static_cast<char>((bytes[8] & 0x3f) | 0x80);  // variant
  std::string text = ToHex(bytes);
  // Each position counts the hyphens already inserted, so the order must be ascending. The 32
  // digits become groups of 8, 4, 4, 4 and 12.
  for (const size_t hyphen : {8, 13, 18, 23}) text.insert(hyphen, 1, '-');
  return text;
}

}  // namespace engine::Crypto
