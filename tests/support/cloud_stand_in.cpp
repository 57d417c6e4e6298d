/*
 * Plays a cloud service that speaks in signed tokens over a loopback server. Answer finds the
 * passphrase for a request, verifies its token, records the call and picks the reply; operations
 * added through Handle pass the same checks. A device first signs with the default passphrase,
 * gets a token and passphrase of its own from RegisterDevice, and uses those from then on.
 * Requests arrive on the server's threads, so the tables are guarded by _mutex.
 */
#include "support/cloud_stand_in.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <nlohmann/json.hpp>

namespace testing_support {

namespace {

using Json = nlohmann::ordered_json;
using Reply = LoopbackServer::Reply;

// A letter's position is its value, in both directions, so the order matters.
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

std::string Base64Url(std::string_view bytes) {
  std::string text;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    // Three bytes make four letters; a rest of one or two bytes makes two or three, with no
    // padding. "Hi" is the group 0x486900, whose first three sixes of bits are 18, 6 and 36:
    // "SGk".
    const size_t count = std::min<size_t>(3, bytes.size() - i);
    uint32_t group = 0;
    for (size_t j = 0; j < 3; ++j) group = group << 8 | (j < count ? static_cast<uint8_t>(bytes[i + j]) : 0);
    for (size_t j = 0; j <= count; ++j) text += kAlphabet[group >> (18 - 6 * j) & 63];
  }
  return text;
}

std::optional<std::string> FromBase64Url(std::string_view text) {
  std::string bytes;
  uint32_t group = 0;
  int bits = 0;
  for (const char letter : text) {
    const size_t value = kAlphabet.find(letter);
    // Padding with "=" counts as a foreign letter too.
    if (value == std::string_view::npos) return std::nullopt;
    group = group << 6 | static_cast<uint32_t>(value);
    bits += 6;
    // Bits left at the end are dropped: "SGk" holds 18 bits, which give two bytes and 2 spare
    // bits.
    if (bits >= 8) {
      bits -= 8;
      bytes += static_cast<char>(group >> bits & 0xff);
    }
  }
  return bytes;
}

std::string Hmac(std::string_view data, std::string_view key) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
       data.size(), digest, &length);
  // The digest is raw bytes and may contain zeros, so the length has to be passed.
  return {reinterpret_cast<const char*>(digest), length};
}

std::string RandomHex(size_t bytes) {
  std::vector<unsigned char> random(bytes);
  RAND_bytes(random.data(), static_cast<int>(bytes));
  std::string text;
  for (const unsigned char byte : random) text += fmt::format("{:02x}", byte);
  return text;
}

/// The payload of a token that `passphrase` signed, or none.
std::optional<std::string> Verify(std::string_view token, std::string_view passphrase) {
  const size_t first = token.find('.');
  const size_t second = token.find('.', first + 1);
  if (first == std::string_view::npos || second == std::string_view::npos) return std::nullopt;
  // The signature covers the header, the dot and the payload exactly as sent, so it is compared
  // before either is decoded.
  if (Base64Url(Hmac(token.substr(0, second), passphrase)) != token.substr(second + 1)) return std::nullopt;
  const std::optional<std::string> header = FromBase64Url(token.substr(0, first));
  // Parsing without exceptions turns bad JSON into a value that is not an object, which the next
  // line refuses.
  const Json fields = Json::parse(header.value_or(""), nullptr, false);
  if (!fields.is_object() || fields.value("alg", "") != "HS256") return std::nullopt;
  return FromBase64Url(token.substr(first + 1, second - first - 1));
}

}  // namespace

CloudStandIn::CloudStandIn(int port, std::string defaultPassphrase)
    : _defaultPassphrase(defaultPassphrase.empty() ? RandomHex(64) : std::move(defaultPassphrase)), _server(port) {
  for (const std::string op : {"registerDevice", "clientState", "legacyClientAccessToken"}) {
    // `op` is captured by value because the loop's string ends with each turn.
    _server.Handle("/" + op, [this, op](const LoopbackServer::Request& request) { return Answer(op, request); });
  }
  AnswerContentOperations();
  AnswerAnalytics();
  AnswerLibrary();
  ServeParentsArea();
  AddClientOperations();
  AnswerGameUpdate();
  AnswerKitOperations();
  AnswerMyGamesAndFeed();
}

Reply CloudStandIn::Answer(const std::string& op, const LoopbackServer::Request& request) {
  const auto field = request.fields.find("jwt");
  const std::string token = field == request.fields.end() ? "" : field->second;
  // The claims are read before the signature is checked because the device token among them tells
  // which passphrase to check with. Without a "jwt" field the token is empty and ends as
  // BAD_TOKEN.
  const size_t first = token.find('.');
  const std::optional<std::string> unverified =
      FromBase64Url(token.substr(first + 1, token.find('.', first + 1) - first - 1));
  const Json claims = Json::parse(unverified.value_or(""), nullptr, false);
  if (!claims.is_object()) {
    ++_rejected;
    return Refuse(400, "BAD_TOKEN");
  }
  const std::string deviceToken = claims.value("device_token", "");
  std::string passphrase = _defaultPassphrase;
  if (!deviceToken.empty()) {
    std::lock_guard lock(_mutex);
    const auto device = _passphrasesByDevice.find(deviceToken);
    // A device that it does not know must register again.
    if (device == _passphrasesByDevice.end()) return Refuse(403, "UNKNOWN_DEVICE");
    passphrase = device->second;
  }
  const std::optional<std::string> payload = Verify(token, passphrase);
  if (!payload) {
    ++_rejected;
    return Refuse(400, "BAD_SIGNATURE");
  }
  const auto apiKey = request.headers.find("x-api-key");
  const Call call{.op = op,
                  .payload = *payload,
                  .apiKey = apiKey == request.headers.end() ? "" : apiKey->second,
                  .isSignedByDefault = deviceToken.empty(),
                  .passphrase = passphrase};
  std::function<Reply(const Call&)> extra;
  {
    std::lock_guard lock(_mutex);
    // Recorded before the test for being down, so requests during an outage are listed. The
    // handler is copied here and called after the lock is released, so it may use GetCalls or
    // Handle itself.
    _calls.push_back(call);
    if (const auto found = _extraOps.find(op); found != _extraOps.end()) extra = found->second;
  }
  if (_isDown) return {.status = 503};
  // Comes before the built-in answers, so Handle can replace even "registerDevice". It also runs
  // for unregistered devices; a handler that minds must look at isSignedByDefault.
  if (extra) return extra(call);
  if (op == "registerDevice") return RegisterDevice(claims.value("deviceName", ""));
  if (deviceToken.empty()) return Refuse(403, "NO_DEVICE");
  if (op == "clientState") return ClientState(call, deviceToken);
  return Refuse(400, "NO_LEGACY_LOGIN");
}

Reply CloudStandIn::RegisterDevice(const std::string& deviceName) {
  // The random part keeps two registrations under one name apart.
  const std::string deviceToken = fmt::format("device-{}-{}", deviceName, RandomHex(8));
  const std::string passphrase = RandomHex(64);
  {
    std::lock_guard lock(_mutex);
    _passphrasesByDevice[deviceToken] = passphrase;
  }
  // Signed with the default passphrase, as the device learns its own only from this reply. Signing
  // directly also keeps DamageReplies away from registration.
  const Json verified{{"device_token", deviceToken}, {"jwt_passphrase", passphrase}};
  return {.body = Json{{"result", "1"},
                       {"status", "200"},
                       {"message", "OK"},
                       {"jwt", Sign(verified.dump(), _defaultPassphrase)}}
                      .dump()};
}

Reply CloudStandIn::ClientState(const Call& call, const std::string& deviceToken) {
  // Held while AcceptSigned takes _damageMutex, so code that holds _damageMutex must not wait for
  // _mutex: a damage function that called GetCalls would deadlock here.
  std::lock_guard lock(_mutex);
  const Json verified{{"installed_games", _installedGames}, {"mivo_cloud_id", "client-" + deviceToken}};
  return AcceptSigned(call, verified.dump());
}

std::string CloudStandIn::Sign(const std::string& payload, const std::string& passphrase) const {
  const std::string signedPart = Base64Url(R"({"typ":"JWT","alg":"HS256"})") + "." + Base64Url(payload);
  return signedPart + "." + Base64Url(Hmac(signedPart, passphrase));
}

Reply CloudStandIn::AcceptSigned(const Call& call, const std::string& verified) const {
  std::string sent = verified;
  {
    std::lock_guard lock(_damageMutex);
    // Damage is done before signing, so the device gets a valid signature over a faulty payload.
    if (_damage) sent = _damage(std::move(sent));
  }
  return {.body =
              Json{{"result", "1"}, {"status", "200"}, {"message", "OK"}, {"jwt", Sign(sent, call.passphrase)}}.dump()};
}

void CloudStandIn::DamageReplies(std::function<std::string(std::string)> damage) {
  std::lock_guard lock(_damageMutex);
  _damage = std::move(damage);
}

Reply CloudStandIn::Refuse(int status, std::string_view message) {
  return {.status = status,
          .body = Json{{"result", "0"}, {"status", std::to_string(status)}, {"message", message}}.dump()};
}

std::vector<CloudStandIn::Call> CloudStandIn::GetCalls() const {
  std::lock_guard lock(_mutex);
  return _calls;
}

std::vector<std::string> CloudStandIn::GetOps() const {
  std::vector<std::string> ops;
  for (const Call& call : GetCalls()) ops.push_back(call.op);
  return ops;
}

void CloudStandIn::Handle(const std::string& op, std::function<Reply(const Call&)> answer) {
  {
    std::lock_guard lock(_mutex);
    // Stored before the route is opened, so a request that comes at once already finds its answer.
    _extraOps[op] = std::move(answer);
  }
  _server.Handle("/" + op, [this, op](const LoopbackServer::Request& request) { return Answer(op, request); });
}

void CloudStandIn::SetInstalledGames(std::vector<int> games) {
  std::lock_guard lock(_mutex);
  _installedGames = std::move(games);
}

}  // namespace testing_support
