/*
 * Carries one HTTP request through a libcurl easy handle and turns the outcome into an
 * HttpResponse. The constructor sets the options, libcurl then calls Receive and ReceiveHeader as
 * data comes in, and Finish judges the result. The handle holds a plain pointer to this object for
 * those callbacks, so the object must outlive the transfer. Finish moves the body and headers out,
 * so it is meant for one call.
 */
#include "platform/curl/curl_transfer.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <cmath>

#include "engine/core/strings.h"
#include "engine/net/address.h"

namespace platform {

using namespace engine;

namespace {

constexpr long kMaxRedirects = 8;
constexpr long kFirstErrorStatus = 400;

// Rounds up, so that a tiny positive time doesn't become 0, which libcurl takes as no timeout or
// as its own default: 0.0004 seconds gives 1 millisecond.
long Milliseconds(float seconds) { return std::lround(std::ceil(seconds * 1000)); }

std::string EncodeForm(const HttpFields& form) {
  std::string body;
  for (const auto& [name, value] : form) {
    // The equals sign is written even for an empty name and value, so the body is empty only
    // before the first field. Fields a=1 and b=2 give a=1&b=2, and escaping keeps an & within a
    // value from starting a new field.
    body += fmt::format("{}{}={}", body.empty() ? "" : "&", EscapeForAddress(name), EscapeForAddress(value));
  }
  return body;
}

ConnectionFailure FailureOf(CURLcode code) {
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return ConnectionFailure::NameNotResolved;
    case CURLE_COULDNT_CONNECT: return ConnectionFailure::Unreachable;
    case CURLE_OPERATION_TIMEDOUT: return ConnectionFailure::TimedOut;
    default: return ConnectionFailure::Other;
  }
}

}  // namespace

CurlTransfer::CurlTransfer(const HttpRequest& request)
    : _handle(curl_easy_init()), _isPost(request.method == HttpMethod::Post), _maxBytes(request.maxBytes) {
  // Without this libcurl may use signals for its timeouts while it resolves names, which doesn't
  // go together with several threads.
  curl_easy_setopt(_handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, &CurlTransfer::Receive);
  curl_easy_setopt(_handle, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(_handle, CURLOPT_HEADERFUNCTION, &CurlTransfer::ReceiveHeader);
  curl_easy_setopt(_handle, CURLOPT_HEADERDATA, this);
  SetLimits(request);
  SetMessage(request);
}

CurlTransfer::~CurlTransfer() {
  // The handle goes first, because libcurl doesn't copy the header list but refers to it for as
  // long as the handle may use it.
  curl_easy_cleanup(_handle);
  curl_slist_free_all(_headers);
}

void CurlTransfer::SetLimits(const HttpRequest& request) {
  curl_easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, "http,https");
  // What was asked for securely is never handed on to a plain address.
  curl_easy_setopt(_handle, CURLOPT_REDIR_PROTOCOLS_STR, SchemeOf(request.url) == "https" ? "https" : "http,https");
  curl_easy_setopt(_handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(_handle, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(_handle, CURLOPT_TIMEOUT_MS, Milliseconds(request.timeoutSeconds));
  // The stall time limits the connecting, and later any stretch at less than one byte a second.
  // The second limit takes whole seconds only: 2.5 becomes 2500 milliseconds here and 3 seconds
  // there.
  curl_easy_setopt(_handle, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request.stallSeconds));
  curl_easy_setopt(_handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(_handle, CURLOPT_LOW_SPEED_TIME, std::lround(std::ceil(request.stallSeconds)));
}

void CurlTransfer::SetMessage(const HttpRequest& request) {
  curl_easy_setopt(_handle, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(_handle, CURLOPT_ACCEPT_ENCODING, "");
  if (request.method == HttpMethod::Head) curl_easy_setopt(_handle, CURLOPT_NOBODY, 1L);
  // The copying option is needed, as the encoded form is a temporary that is gone after this
  // statement.
  if (_isPost) curl_easy_setopt(_handle, CURLOPT_COPYPOSTFIELDS, EncodeForm(request.form).c_str());
  for (const auto& [name, value] : request.headers) {
    _headers = curl_slist_append(_headers, fmt::format("{}: {}", name, value).c_str());
  }
  curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, _headers);
}

size_t CurlTransfer::Receive(char* bytes, size_t size, size_t count, void* transfer) {
  auto& self = *static_cast<CurlTransfer*>(transfer);
  const size_t length = size * count;
  // Any return value other than the length ends the transfer with CURLE_WRITE_ERROR, which Finish
  // reports as too long an answer. The limit itself still fits: with 8 of 10 bytes filled, 2 more
  // are kept and 3 end it.
  if (self._body.size() + length > self._maxBytes) return CURL_WRITEFUNC_ERROR;
  self._body.append(bytes, length);
  return length;
}

size_t CurlTransfer::ReceiveHeader(char* bytes, size_t size, size_t count, void* transfer) {
  auto& self = *static_cast<CurlTransfer*>(transfer);
  const std::string_view line(bytes, size * count);
  // Each answer of a redirect starts with its status line, and only the last answer's headers are kept.
  if (line.starts_with("HTTP/")) {
    self._receivedHeaders.clear();
  } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
    // Only the first colon divides, so a value may hold more of them. The blank line that ends the
    // headers has none and is passed over.
    self._receivedHeaders.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
  }
  return size * count;
}

HttpResponse CurlTransfer::Finish(int code) {
  const auto outcome = static_cast<CURLcode>(code);
  if (outcome == CURLE_WRITE_ERROR) {
    return {.result = HttpResult::DataProcessingError,
            .error = fmt::format("The answer is longer than {} bytes", _maxBytes)};
  }
  if (outcome == CURLE_BAD_CONTENT_ENCODING) {
    return {.result = HttpResult::DataProcessingError, .error = curl_easy_strerror(outcome)};
  }
  if (outcome != CURLE_OK) return HttpResponse::NoAnswer(curl_easy_strerror(outcome), FailureOf(outcome));

  // This must be a long, since libcurl writes one through the pointer.
  long status = 0;
  curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
  const bool isError = status >= kFirstErrorStatus;
  // An error status such as 404 still hands over its body and headers. Below 400 the result is
  // Success.
  return {.result = isError ? HttpResult::ProtocolError : HttpResult::Success,
          .status = static_cast<int>(status),
          .body = std::move(_body),
          .headers = std::move(_receivedHeaders),
          .error = isError ? fmt::format("HTTP status {}", status) : ""};
}

}  // namespace platform
