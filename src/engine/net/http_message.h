#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// Names and values, in the order in which they are sent.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

enum class HttpMethod { Get, Head, Post };

/// What to ask of a server, and how much patience to have with it.
struct HttpRequest {
  std::string url;
  HttpMethod method = HttpMethod::Get;
  HttpFields form = {};  ///< The body of a POST.
  HttpFields headers = {};
  float stallSeconds = 20;  ///< The longest wait for a connection, or for more bytes.
  float timeoutSeconds = 300;
  size_t maxBytes = 64 << 20;
};

/// How a request ended.
enum class HttpResult {
  InProgress = 0,
  Success = 1,
  ConnectionError = 2,      ///< No whole answer came.
  ProtocolError = 3,        ///< The status is 400 or above. The body is kept.
  DataProcessingError = 4,  ///< The answer is too large, or cannot be unpacked.
};

/// Why there was a `ConnectionError`.
enum class ConnectionFailure { None, NameNotResolved, Unreachable, TimedOut, Other };

/// A server's answer, or the reason why there is none.
struct HttpResponse {
  HttpResult result = HttpResult::InProgress;
  ConnectionFailure failure = ConnectionFailure::None;
  int status = 0;
  std::string body = {};
  /// As the server named them, in the order in which they came; those of a redirect are left out.
  HttpFields headers = {};
  std::string error = {};  ///< One line for the log; empty on success.

  bool Succeeded() const { return result == HttpResult::Success; }
  /// The value of a header, whatever the case of its name. Empty when it is absent.
  std::string GetHeader(std::string_view name) const;

  static HttpResponse NoAnswer(std::string error, ConnectionFailure failure = ConnectionFailure::Other) {
    return {.result = HttpResult::ConnectionError, .failure = failure, .error = std::move(error)};
  }
};

}  // namespace engine
