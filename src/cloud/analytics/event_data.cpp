#include "cloud/analytics/event_data.h"

#include <nlohmann/json.hpp>

namespace mivo {

namespace {

template <class Enum>
std::string NumberOf(Enum value) {
  return std::to_string(static_cast<int>(value));
}

}  // namespace

Json EventDataBase::GetRequestObject() const {
  Json object = Json::object();
  object["structureVersion"] = STRUCTURE_VERSION;
  object["gameId"] = gameId;
  object["mivocoreVersion"] = mivocoreVersion;
  object["buildNumber"] = buildNumber;
  object["id"] = id;
  object["type"] = static_cast<int>(type);
  object["timestamp"] = timestamp;
  if (context && !context->empty()) object["context"] = *context;
  if (HasData()) {
    std::vector<std::string> data;
    AddData(data);
    object["data"] = std::move(data);
  }
  return object;
}

void EventDataDeviceNew::AddData(std::vector<std::string>& data) const {
  data.insert(data.end(), {model, system, NumberOf(platform), identifierForVendor, GetStringFromBool(isSimulator),
                           language, country, timezone});
}

void EventDataDeviceModified::AddData(std::vector<std::string>& data) const {
  data.insert(data.end(), {system, language, country, timezone});
}

void EventDataDownloadBase::AddData(std::vector<std::string>& data) const {
  data.insert(data.end(), {std::to_string(newBuildNumber), std::to_string(newMivocoreVersion)});
}

void EventDataUseTimeBase::AddData(std::vector<std::string>& data) const { data.push_back(NumberOf(useTimeEventType)); }

void EventDataSceneOpen::AddData(std::vector<std::string>& data) const {
  data.insert(data.end(), {NumberOf(scene), gameSceneName});
}

void EventDataAlive::AddData(std::vector<std::string>& data) const {
  data.insert(data.end(), {std::to_string(targetGameId), std::to_string(targetTimestamp)});
}

void EventDataParentalGateBase::AddData(std::vector<std::string>& data) const {
  // The gate travels by its name, unlike every other enumeration.
  data.insert(data.end(), {ToString(gateType), pgContext});
}

void DailyActiveEvent::AddData(std::vector<std::string>& data) const { data.push_back(std::to_string(localTimestamp)); }

void RateUsEventData::AddData(std::vector<std::string>& data) const {
  data.insert(data.end(), {NumberOf(rateUsEventType), extraData});
}

void SnapshotEventData::AddData(std::vector<std::string>& data) const { data.push_back(NumberOf(snapshotEventType)); }

void SnapshotEventDataBannerClick::AddData(std::vector<std::string>& data) const {
  SnapshotEventData::AddData(data);
  data.insert(data.end(), {std::to_string(targetGameId), std::to_string(position), GetStringFromBool(isInstalled)});
}

void GameUpdateEventData::AddData(std::vector<std::string>& data) const {
  data.push_back(NumberOf(gameUpdateEventType));
}

void GameContentEventData::AddData(std::vector<std::string>& data) const {
  data.insert(data.end(), {NumberOf(gameContentEventType), contentId, std::to_string(position)});
}

}  // namespace mivo
