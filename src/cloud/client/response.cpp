/*
 * Turns the text of a cloud reply into an outcome and applies its side effects while the object is
 * being constructed. Parse reads the plain members first, then lets the status erase stored
 * logins, then verifies the token, then stores an access token found inside it. Later steps depend
 * on what earlier ones left in the members and in the keychain, so their order matters. A reply
 * that can't be read keeps the defaults, which count as an error.
 */
#include "cloud/client/response.h"

#include <nlohmann/json.hpp>

#include "cloud/client/cloud_settings.h"
#include "cloud/client/user.h"
#include "engine/core/strings.h"
#include "engine/storage/stored_settings.h"
#include "framework/storage/keychain_manager.h"
#include "framework/utils/jwt_service.h"
#include "framework/utils/logging.h"
#include "framework/utils/platform.h"

namespace mivo {

namespace {

/// A string as it is; any other value by its text, so that the number 1 reads as "1".
std::optional<std::string> TextOf(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  // A null member has no text, so the lookups treat it as unusable instead of handing out the word
  // "null".
  if (value.is_null()) return std::nullopt;
  return WriteJson(value);
}

// The pointer leads into the map itself and holds only while that map lives unchanged. A null map
// is accepted, so a payload that failed can be asked like any other.
const Json* Member(const Json* map, std::string_view key) {
  if (!map || !map->is_object()) return nullptr;
  const auto found = map->find(key);
  return found == map->end() ? nullptr : &*found;
}

/// Why a text did not parse, without the text that the parser last read: a reply or a payload may hold a token or a
/// passphrase, so neither is ever logged.
std::string_view ReasonOf(const DataError& error) {
  const std::string_view reason = error.what();
  // Without the marker, find gives npos and the whole reason is kept. The view points into the
  // error's own text, so it must be used or copied while the error lives.
  return reason.substr(0, reason.find("; last read"));
}

}  // namespace

Response::Response(std::string_view responseText, std::string_view typeName) : _typeName(typeName) {
  Parse(responseText);
}

// Parse never runs here, so the result stays Error and both data and jwtData stay null.
Response Response::GetFailureResponse(bool isLocalResponse) {
  Response response;
  response.isLocalResponse = isLocalResponse;
  return response;
}

void Response::Parse(std::string_view responseText) {
  if (responseText.empty()) {
    Utils::SystemLogError("responseText is null or empry!");
    return;
  }
  text = responseText;
  try {
    data = ParseJson(responseText, "reply");
  } catch (const DataError& error) {
    Utils::SystemLog(fmt::format("Failed to get response data! responseLength[{}] Exception: {}", responseText.size(),
                                 ReasonOf(error)));
    data = nullptr;
  }
  // A reply such as "[1]" or "{}" parses, yet holds no members to read, so it ends like one that
  // failed to parse.
  if (!data || !data->is_object() || data->empty()) {
    Utils::SystemLogError("data is empty!");
    data = nullptr;
    return;
  }
  result = GetStringFromData("result", true);
  status = GetStringFromData("status", true);
  message = GetStringFromData("message", true);
  // The lookup turns numbers into text, so both 1 and "1" mean Ok. A missing result reads as ""
  // and means Error.
  resultType = result == "1" ? ResultType::Ok : ResultType::Error;
  // Must come before TakeAccessToken: a 401 deletes the stored access token, and a new one in the
  // same reply is then kept instead of being deleted with the old.
  ApplyStatus();
  ReadJwt();
  TakeAccessToken();
  if (const Json* found = Member(data.get(), "client_message"); found && found->is_object()) {
    const DataSource source{.file = "client_message", .strict = false, .root = found};
    clientMessage.emplace(DataReader(*found, source));
    clientMessage->TryShowPopup();
  }
}

void Response::ApplyStatus() const {
  if (status == "401") User::DeleteUserData();
  if (status == "403") User::ResetDevice();
}

// Leaves jwtData in one of three states: an empty object when there is no token, the payload when
// it verifies and is an object, and null otherwise. TakeVerifiedData relies on null and empty
// being different.
void Response::ReadJwt() {
  const std::string token = GetStringFromData("jwt", false);
  if (token.empty()) {
    jwtData = NewJson();
    *jwtData = Json::object();
    return;
  }
  const std::string passphrase =
      User::HasJwtPassPhrase() ? User::GetJwtPassphrase() : CloudSettings::Get().defaultPassphrase;
  // A result that the service sent as Ok stays Ok, but a reader of the verified data finds nothing.
  jwtData = nullptr;
  // A token that fails has been logged, with its reason, by the decoder.
  const std::optional<std::string> payload = JWTService::Decode(token, passphrase, /*verify=*/true);
  if (!payload) return;
  // Stands for a payload that parses to something else, such as a list; a parse error replaces it
  // below.
  std::string reason = "The payload is not an object";
  try {
    std::shared_ptr<Json> parsed = ParseJson(*payload, "jwt");
    if (parsed->is_object()) {
      jwtData = std::move(parsed);
      return;
    }
  } catch (const DataError& error) {
    reason = ReasonOf(error);
  }
  Utils::SystemLogError("Invalid token specified: " + reason);
}

void Response::TakeAccessToken() const {
  if (!jwtData || jwtData->empty()) return;
  const std::string accessToken = GetStringFromJWTData("access_token", false);
  if (Trim(accessToken).empty()) return;
  // An access token is kept only beside a device token; without one it is dropped and the stored
  // value stays as it was.
  if (!User::HasDeviceToken()) {
    Utils::SystemLogError("Got AccessToken but have no device!");
    return;
  }
  KeychainManager::SetString(User::ACCESS_TOKEN_KEY, accessToken);
  Utils::SystemLog("Got New AccessToken!");
}

std::string Response::GetStringFromJWTData(std::string_view key, bool logErrorOnFailure) const {
  return GetStringFromDictionary(jwtData.get(), key, logErrorOnFailure);
}

std::string Response::GetStringFromData(std::string_view key, bool logErrorOnFailure) const {
  return GetStringFromDictionary(data.get(), key, logErrorOnFailure);
}

// With {"status": 401}, the key "status" gives "401". An empty string is returned as it is,
// without a log, while a missing or null member gives "" and is logged if asked.
std::string Response::GetStringFromDictionary(const Json* map, std::string_view key, bool logErrorOnFailure) const {
  if (!map) {
    if (logErrorOnFailure) Utils::SystemLogError("dictionary is null!");
    return "";
  }
  std::string_view reason = "Failed to get value from response! fromKey[";
  if (const Json* value = Member(map, key)) {
    if (value->is_string()) return value->get<std::string>();
    std::optional<std::string> valueText = TextOf(*value);
    if (valueText && !valueText->empty()) return *valueText;
    reason = "valueObject is not string fromKey[";
  }
  if (logErrorOnFailure) Utils::SystemLogError(fmt::format("{}{}] responseType[{}]", reason, key, _typeName));
  return "";
}

bool Response::TakeVerifiedData() {
  if (!jwtData) resultType = ResultType::Error;
  return IsResultOk();
}

const Json* Response::FindInJwtData(std::string_view key) const { return Member(jwtData.get(), key); }

// The last bracket is left open, because each caller closes it with its own ending.
std::string Response::GetLogLine(std::string_view op) const {
  return fmt::format("{}: op[{}] message[{}] result[{}", _typeName, op, message, resultType);
}

void Response::Log(std::string_view op) const {
  const std::string line = GetLogLine(op) + "]";
  IsResultOk() ? Utils::SystemLog(line) : Utils::SystemLogError(line);
}

void Response::LogAllInfo(std::string_view op) const {
  if (Utils::IsEditor() && StoredSettings::GetInt("MivoCore_Editor_DontShowSystemLogs") == 1) return;
  const std::string line = GetLogLine(op) + "] All Info\n";
  IsResultOk() ? Utils::SystemLog(line) : Utils::SystemLogError(line);
}

}  // namespace mivo
