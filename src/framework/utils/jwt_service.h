#pragma once

#include <stdexcept>

#include "framework/mivo.h"

namespace mivo {

class InvalidTokenException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Makes and reads JSON Web Tokens signed with HS256. It holds no key of its own, and is safe on any thread.
namespace JWTService {

struct Header {
  std::string typ = "JWT";
  std::string alg = "HS256";

  ENGINE_RECORD(Header, typ, alg);
};

/// The payload is a JSON text. Without one, or without a secret, this logs and gives "PAYLOAD_ERROR" or "SECRET_ERROR".
std::string GenerateToken(std::optional<std::string_view> payload, std::string_view secret);

template <Record T>
std::string GenerateToken(const T& payload, std::string_view secret) {
  return GenerateToken(ToJson(payload), secret);
}

/// The payload's text. Any failure is logged, without the token, and gives none. An empty secret verifies nothing.
std::optional<std::string> Decode(std::string_view token, std::string_view secret, bool verify);

/// The URL-safe alphabet, without padding.
std::string Base64Encode(std::string_view bytes);
std::optional<std::string> Base64Decode(std::string_view text);
std::string HmacSHA256(std::string_view data, std::string_view key);

}  // namespace JWTService

}  // namespace mivo
