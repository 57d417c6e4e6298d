/*
 * Parses the replies of four cloud calls in their constructors, on top of the checks in Response.
 * Registration and client state take their fields from the verified token data, while the saved
 * game and the analytics reply read the plain data. A reply that fails its check leaves the fields
 * at their defaults, so callers must look at the result before using them.
 */
#include "cloud/client/cloud_responses.h"

#include <nlohmann/json.hpp>

#include "engine/core/strings.h"
#include "framework/utils/encodings.h"
#include "framework/utils/logging.h"

namespace mivo {

RegisterDeviceResponse::RegisterDeviceResponse(std::string_view responseText)
    : Response(responseText, "MivoCore.MivoCloud.RegisterDeviceResponse") {
  if (!TakeVerifiedData()) return;
  deviceToken = GetStringFromJWTData("device_token", true);
  jwtPassphrase = GetStringFromJWTData("jwt_passphrase", true);
}

ClientStateResponse::ClientStateResponse(std::string_view responseText)
    : Response(responseText, "MivoCore.MivoCloud.ClientStateResponse") {
  if (!TakeVerifiedData()) return;
  if (const Json* games = FindInJwtData("installed_games"); games && games->is_array()) {
    for (const Json& game : *games) {
      // Entries that are not whole numbers are skipped and the rest are kept.
      if (game.is_number_integer()) installedGames.push_back(game.get<int>());
    }
  }
  mivoCloudId = GetStringFromJWTData("mivo_cloud_id", true);
}

GetGameDataResponse::GetGameDataResponse(std::string_view responseText)
    : Response(responseText, "MivoCore.MivoCloud.GetGameDataResponse") {
  if (IsResultOk()) ReadGameData();
}

// Must run only after an Ok result, because it dereferences the reply's data unchecked.
void GetGameDataResponse::ReadGameData() {
  const auto found = data->find("game_data");
  if (found == data->end()) {
    Utils::SystemLogError("Failed to get game_data (Key doesn't exist)");
    return;
  }
  if (!found->is_string()) {
    Utils::SystemLogError("Failed to get game_data (gameDataObject is not a string)");
    return;
  }
  const std::string& encoded = found->get_ref<const std::string&>();
  if (encoded.empty()) {
    Utils::SystemLogError("Failed to get game_data (gameDataString is null or empty)");
    return;
  }
  // Tested before decoding, as the marker is plain text and not Base64. It sets isNoData and
  // leaves hasData false, which tells an account without a save from a broken reply, where both
  // stay false.
  if (encoded == "NO_DATA") {
    isNoData = true;
    return;
  }
  gameDataJson = Utils::ConvertBase64StringToString(encoded);
  hasData = !gameDataJson.empty();
  if (!hasData) {
    Utils::SystemLogError(fmt::format(
        "gameDataString is null or empty after Base64String to String conversion! gameDataBase64String[{}]", encoded));
  }
}

AnalyticsResponse::AnalyticsResponse(std::string_view responseText)
    : Response(responseText, "MivoCore.MivoCloud.AnalyticsResponse") {
  // Read before the result is checked, so the flag is also set on a reply that is not Ok.
  isBadVersion = message == "BAD_VERSION";
  if (!IsResultOk() || isBadVersion) return;
  // A missing or unreadable interval leaves the override at 0.
  if (const std::optional<float> interval = ParseFloat(GetStringFromData("interval_override", false))) {
    intervalOverride = *interval;
  }
}

}  // namespace mivo
