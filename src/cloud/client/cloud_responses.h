#pragma once

#include "cloud/client/response.h"

namespace mivo {

/// "registerDevice": the device's new token and its own passphrase.
class RegisterDeviceResponse : public Response {
 public:
  std::string deviceToken;
  std::string jwtPassphrase;

  explicit RegisterDeviceResponse(std::string_view responseText);
};

/// "clientState": what the service knows of this device.
class ClientStateResponse : public Response {
 public:
  std::vector<int> installedGames;
  std::string mivoCloudId;

  explicit ClientStateResponse(std::string_view responseText);
};

/// "get_game_data": the saved game of the account, when it has one.
class GetGameDataResponse : public Response {
 public:
  std::string gameDataJson;
  bool hasData = false;
  /// The account has no saved game yet, which is an answer too.
  bool isNoData = false;

  explicit GetGameDataResponse(std::string_view responseText);

 private:
  void ReadGameData();
};

/// "clientEvent": whether the service still takes events of this version.
class AnalyticsResponse : public Response {
 public:
  bool isBadVersion = false;
  float intervalOverride = 0;

  explicit AnalyticsResponse(std::string_view responseText);
};

}  // namespace mivo
