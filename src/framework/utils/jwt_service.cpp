#include "framework/utils/jwt_service.h"

#include "engine/core/strings.h"
#include "engine/crypto/crypto.h"
#include "framework/utils/logging.h"

namespace mivo {

namespace {

std::string DecodePart(std::string_view part) {
  std::optional<std::string> bytes = JWTService::Base64Decode(part);
  if (!bytes) throw InvalidTokenException("a part is not valid Base64");
  return *std::move(bytes);
}

std::string ReadPayload(std::string_view token, std::string_view secret, bool verify) {
  const std::vector<std::string> parts = Split(token, '.');
  if (parts.size() < 3) throw InvalidTokenException("it has fewer than three parts");
  std::string payload = DecodePart(parts[1]);
  if (!verify) return payload;

  if (secret.empty()) throw InvalidTokenException("secret is null!");
  const std::string expected = JWTService::HmacSHA256(parts[0] + "." + parts[1], secret);
  if (!Crypto::EqualInConstantTime(DecodePart(parts[2]), expected)) {
    throw InvalidTokenException("Signature verification failed!");
  }
  return payload;
}

}  // namespace

std::string JWTService::GenerateToken(std::optional<std::string_view> payload, std::string_view secret) {
  if (!payload) {
    Utils::SystemLogError("payload is null!");
    return "PAYLOAD_ERROR";
  }
  if (secret.empty()) {
    Utils::SystemLogError("secret is null or empty!");
    return "SECRET_ERROR";
  }
  const std::string signedPart = Base64Encode(ToJson(Header())) + "." + Base64Encode(*payload);
  return signedPart + "." + Base64Encode(HmacSHA256(signedPart, secret));
}

std::optional<std::string> JWTService::Decode(std::string_view token, std::string_view secret, bool verify) {
  try {
    return ReadPayload(token, secret, verify);
  } catch (const InvalidTokenException& error) {
    Utils::SystemLogError(fmt::format("Invalid token specified: {}", error.what()));
    return std::nullopt;
  }
}

std::string JWTService::Base64Encode(std::string_view bytes) {
  std::string text = Crypto::ToBase64(bytes);
  std::ranges::replace(text, '+', '-');
  std::ranges::replace(text, '/', '_');
  std::erase(text, '=');
  return text;
}

std::optional<std::string> JWTService::Base64Decode(std::string_view text) {
  std::string standard(text);
  std::ranges::replace(standard, '_', '/');
  std::ranges::replace(standard, '-', '+');
  if (const size_t remainder = text.size() % 4; remainder >= 2) standard.append(4 - remainder, '=');
  return Crypto::FromBase64(standard);
}

std::string JWTService::HmacSHA256(std::string_view data, std::string_view key) {
  return Crypto::HmacSha256(data, key);
}

}  // namespace mivo
