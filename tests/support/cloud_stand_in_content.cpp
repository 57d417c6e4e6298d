// The stand-in's remote content: the answer to "getAddressablesV2", and a content server beside the cloud that offers
// a catalogue and its bundles as the bake makes them.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/cloud_stand_in.h"

namespace testing_support {

namespace {

using Json = nlohmann::ordered_json;
using Reply = LoopbackServer::Reply;

constexpr std::string_view kHubChimeFile = "sounds/Remote/Hub/Hub_BannerChime.wav";

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return bytes.str();
}

}  // namespace

void CloudStandIn::AnswerContentOperations() {
  Handle("getAddressablesV2", [this](const Call& call) {
    std::lock_guard lock(_mutex);
    // Without content on offer there is no address: the game keeps the screens that it ships.
    return AcceptSigned(call, _contentData.empty() ? "{}" : _contentData);
  });
}

void CloudStandIn::OfferContent(const std::string& folder, const std::string& data) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file()) _server.Serve("/content/" + entry.path().filename().string(), ReadFile(entry.path()));
  }
  Json answer = Json::parse(data);
  if (!answer.contains("url")) answer["url"] = GetContentUrl();
  if (!answer.contains("last_modified")) answer["last_modified"] = "1";
  if (!answer.contains("localization_texts")) answer["localization_texts"] = Json::object();
  if (!answer.contains("localization_audios")) {
    // The server's own chime for the card that its hub shows, from the sounds that the bake made beside the bundles.
    const std::filesystem::path chime = std::filesystem::path(folder).parent_path() / kHubChimeFile;
    answer["localization_audios"] = Json::object();
    if (std::filesystem::exists(chime)) {
      _server.Serve("/kit/hub-promo-chime.wav", ReadFile(chime));
      answer["localization_audios"]["hub_promo_chime"] = _server.GetUrl("/kit/hub-promo-chime.wav");
    }
  }
  std::lock_guard lock(_mutex);
  _contentData = answer.dump();
}

void CloudStandIn::ChangeContentFile(const std::string& file, std::string bytes) {
  _server.Serve("/content/" + file, std::move(bytes));
}

std::vector<std::string> CloudStandIn::GetContentRequests() const {
  std::vector<std::string> paths;
  for (const LoopbackServer::Request& request : _server.GetRequests()) {
    if (request.path.starts_with("/content/")) paths.push_back(request.path.substr(9));
  }
  return paths;
}

}  // namespace testing_support
