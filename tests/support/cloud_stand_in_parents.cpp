// The parents' area of the stand-in service: small pages of our own that read the page token, log a parent in and
// post their messages to the game as the area's pages do.

#include <fmt/core.h>
#include <openssl/evp.h>

#include <nlohmann/json.hpp>

#include "support/cloud_stand_in.h"

namespace testing_support {

namespace {

using Json = nlohmann::ordered_json;
using Reply = LoopbackServer::Reply;

std::optional<std::string> FromBase64Url(std::string text) {
  for (char& letter : text) letter = letter == '-' ? '+' : letter == '_' ? '/' : letter;
  const size_t padding = (4 - text.size() % 4) % 4;
  text.append(padding, '=');
  std::string bytes(text.size() / 4 * 3, '\0');
  const int length =
      EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                      reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (length < 0) return std::nullopt;
  bytes.resize(static_cast<size_t>(length) - padding);
  return bytes;
}

Reply Page(std::string_view title, std::string_view script, std::string_view body = {}) {
  return {.body = fmt::format(R"(<!doctype html>
<html><head><meta charset="utf-8"><title>{}</title>
<style>body {{ background: #fff6e5; color: #43304a; font: 22px sans-serif; text-align: center; padding-top: 30vh }}
button {{ font: inherit; padding: 12px 28px; margin: 8px; border: 0; border-radius: 24px; background: #5cc2b5 }}</style>
</head><body><h1>{}</h1>{}
<script>
const post = (message) => window.webkit.messageHandlers.app.postMessage(message);
{}
</script></body></html>
)",
                              title, title, body, script),
          .headers = {{"Content-Type", "text/html; charset=utf-8"}}};
}

}  // namespace

void CloudStandIn::ServeParentsArea() {
  // The game asks the area's address for its date before it opens a page.
  _server.Serve("/parents", Reply{.headers = {{"Last-Modified", "Wed, 11 Mar 2026 09:00:00 GMT"}}});

  // What a page may do: who the page token names, and a login token for that device.
  const auto readToken = [this](const LoopbackServer::Request& request) -> std::optional<std::pair<Json, std::string>> {
    const auto field = request.fields.find("jwt");
    if (field == request.fields.end()) return std::nullopt;
    const std::string& token = field->second;
    const size_t first = token.find('.');
    const size_t second = token.find('.', first + 1);
    if (first == std::string::npos || second == std::string::npos) return std::nullopt;
    const std::optional<std::string> payload = FromBase64Url(token.substr(first + 1, second - first - 1));
    const Json claims = Json::parse(payload.value_or(""), nullptr, false);
    if (!claims.is_object()) return std::nullopt;
    std::string passphrase = _defaultPassphrase;
    {
      std::lock_guard lock(_mutex);
      const auto device = _passphrasesByDevice.find(claims.value("device_token", ""));
      if (device != _passphrasesByDevice.end()) passphrase = device->second;
    }
    if (Sign(*payload, passphrase) != token) {
      ++_rejected;
      return std::nullopt;
    }
    return std::pair{claims, passphrase};
  };
  const auto loginMessage = [this](const Json& claims, const std::string& passphrase) {
    const Json login{{"access_token", "parent-of-" + claims.value("device_token", "")},
                     {"device_token", claims.value("device_token", "")},
                     {"game_id", claims.value("game_id", 0)}};
    return "login?" + Sign(login.dump(), passphrase);
  };
  const auto refused = Reply{.status = 401, .body = "BAD_TOKEN"};

  _server.Handle("/parents/", [=](const LoopbackServer::Request& request) {
    const auto token = readToken(request);
    if (!token) return refused;
    const bool isLoggedIn = token->first.contains("access_token");
    return Page(isLoggedIn ? "Welcome back" : "For parents",
                fmt::format("document.getElementById('login').onclick = () => post({});\n"
                            "document.getElementById('close').onclick = () => post('close');",
                            Json(loginMessage(token->first, token->second)).dump()),
                R"(<button id="login">Log in</button><button id="close">Back to the game</button>)");
  });
  // Logs in and goes back to the game at once.
  _server.Handle("/parents/login/", [=](const LoopbackServer::Request& request) {
    const auto token = readToken(request);
    if (!token) return refused;
    return Page("Logging in", fmt::format("post({});\nsetTimeout(() => post('close'), 200);",
                                          Json(loginMessage(token->first, token->second)).dump()));
  });
  // Asks to open an address that shows one host and leads to another, then goes back.
  _server.Handle("/parents/away/", [=](const LoopbackServer::Request& request) {
    if (!readToken(request)) return refused;
    return Page("Away", "post('url?https://@other.host');\nsetTimeout(() => post('close'), 200);");
  });
}

}  // namespace testing_support
