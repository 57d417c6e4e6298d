// The stand-in's answers to the account, change-tracking, game-save and remote configuration operations.
#include <nlohmann/json.hpp>

#include "support/cloud_stand_in.h"
#include "support/tiny_picture.h"

namespace testing_support {

namespace {

using Json = nlohmann::ordered_json;
using Reply = LoopbackServer::Reply;
using Call = CloudStandIn::Call;

Reply Accept(const Json& extra) {
  Json body{{"result", "1"}, {"status", "200"}, {"message", "OK"}};
  body.update(extra);
  return {.body = body.dump()};
}

/// The saves are the family's once a parent has logged in, and the device's before.
std::string AccountOf(const Json& claims) {
  const std::string parent = claims.value("access_token", "");
  return parent.empty() ? claims.value("device_token", "") : parent;
}

}  // namespace

void CloudStandIn::AddClientOperations() {
  // Only a registered device may use these.
  const auto answer = [this](const std::string& op, std::function<Reply(const Call&, const Json&)> reply) {
    Handle(op, [reply](const Call& call) {
      return call.isSignedByDefault ? Refuse(403, "NO_DEVICE") : reply(call, Json::parse(call.payload));
    });
  };
  const auto plain = [](const Call&, const Json&) { return Accept(Json::object()); };
  for (const std::string op : {"logout", "changePassword", "subscribe_to_newsletter", "feedback", "contactUs",
                               "deviceModified", "registerDownload"}) {
    answer(op, plain);
  }
  // A new account logs the parent in.
  const auto signup = [this](const Call& call, const Json& claims) {
    const Json verified{{"access_token", "parent-" + claims.value("email", "")}};
    return AcceptSigned(call, verified.dump());
  };
  answer("signup", signup);
  answer("add-credentials", signup);

  auto saves = std::make_shared<std::pair<std::mutex, std::map<std::string, std::string>>>();
  answer("set_game_data", [saves](const Call&, const Json& claims) {
    if (!claims.contains("game_data") || !claims.at("game_data").is_string()) {
      return Refuse(400, "NO_GAME_DATA");
    }
    std::lock_guard lock(saves->first);
    saves->second[AccountOf(claims)] = claims.at("game_data").get<std::string>();
    return Accept(Json::object());
  });
  answer("get_game_data", [saves](const Call&, const Json& claims) {
    std::lock_guard lock(saves->first);
    const auto found = saves->second.find(AccountOf(claims));
    return Accept({{"game_data", found == saves->second.end() ? "NO_DATA" : found->second}});
  });

  // A building whose update came, with the icon and video of the update popup, and one that is open to play.
  const std::string icon = _server.Serve("/media/treetop-icon.png", kTinyPicture);
  const std::string cover = _server.Serve("/media/treetop-cover.png", kTinyPicture);
  const std::string campsite = _server.Serve("/media/campsite-cover.png", kTinyPicture);
  const Json config{{"zoneBuildingItems",
                     {{{"id", 7},
                       {"iconUrl", icon},
                       {"coverUrl", cover},
                       {"videoUrl", _server.GetUrl("/media/treetop.mp4")},
                       {"type", 3}},
                      {{"id", 4}, {"iconUrl", ""}, {"coverUrl", campsite}, {"videoUrl", ""}, {"type", 1}}}}};
  answer("tavro-land/remote-config", [this, config](const Call& call, const Json&) {
    return AcceptSigned(call, Json{{"config_data", config.dump()}}.dump());
  });
}

}  // namespace testing_support
