/*
 * Turns each cloud operation into a signed POST and brings its reply back as an object. An
 * operation fills a JSON map, SendAndReply keeps that map and builds the reply type, SendOperation
 * adds the common keys and signs, and SendRequest posts. The environment read in OnCreate selects
 * the address and the API key. Where a successful reply changes the user's state, User is updated
 * before the caller's callback runs. Actions that a person starts go through TryPerformUserAction,
 * which waits for the cloud behind a loading display and gives up after a few seconds.
 */
#include "cloud/client/mivo_cloud_manager.h"

#include <nlohmann/json.hpp>

#include "cloud/client/change_tracking/mivo_cloud_change_tracking_manager.h"
#include "cloud/client/cloud_alt_data.h"
#include "cloud/client/cloud_responses.h"
#include "cloud/client/cloud_settings.h"
#include "cloud/client/mivo_cloud_game_data_manager.h"
#include "cloud/client/user.h"
#include "engine/device/device.h"
#include "engine/net/http.h"
#include "features/library/data/library_data_manager.h"
#include "framework/app/game_settings.h"
#include "framework/app/manager.h"
#include "framework/app/settings_manager.h"
#include "framework/localization/localization_info.h"
#include "framework/storage/keychain_manager.h"
#include "framework/utils/encodings.h"
#include "framework/utils/jwt_service.h"
#include "framework/utils/logging.h"
#include "framework/utils/platform.h"
#include "framework/utils/timers.h"
#include "framework/windows/window_manager.h"

namespace mivo {

REGISTER_COMPONENT(MivoCloudManager, Component);

namespace {

/// The maker's games on this device, which support messages tell.
Json InstalledGames() {
  // Without a library the field is still sent, as an empty list.
  if (!LibraryDataManager::Instance) return Json::array();
  return *LibraryDataManager::Instance->GetInstalledGames();
}

// Half a second between checks and three seconds in all give about six checks before a wait is
// given up.
constexpr float kUserActionCheckSeconds = 0.5f;
constexpr float kUserActionMaxWaitSeconds = 3;

// An unset host stays empty instead of turning into a bare "/cloud/v2/dev/", because SendOperation
// and OpenForgotPasswordUrl test for an empty text to learn that there is no address. The folders
// end in a slash since the operation is appended directly: "/cloud/v2/dev/" and "signup" give
// "/cloud/v2/dev/signup".
std::string JoinHost(std::string_view folder) {
  const std::string& host = CloudSettings::Get().apiHost;
  return host.empty() ? "" : host + std::string(folder);
}

/// Sends an operation and hands its reply, logged under the operation's name, to the callback.
template <class Reply>
void SendAndReply(MivoCloudManager& cloud, std::string op, Json data, std::function<void(const Reply&)> onReply) {
  // SendOperation takes a plain pointer, so the callback shares ownership of the map and keeps it
  // alive until the reply. A failed request arrives as an empty text and is still made into a
  // Reply, so onReply has to ask IsResultOk before it uses any field.
  auto parameters = std::make_shared<Json>(std::move(data));
  cloud.SendOperation(op, parameters.get(), {&cloud, [op, parameters, onReply](const std::string& text) {
                                               const Reply reply(text);
                                               reply.Log(op);
                                               onReply(reply);
                                             }});
}

}  // namespace

void MivoCloudManager::OnCreate() {
  // A component that does not become the instance stops here and adds no child managers.
  if (!BecomeTheInstance(*this, Instance)) return;
  _env = GetEnvironment();
  Utils::SystemLog(fmt::format("MivoCloud Env: {}", _env));
  ChangeTrackingManager = GetObject().AddComponent<MivoCloudChangeTrackingManager>();
  // Optional, unlike the change tracking manager above, which is why OnGameResume tests this
  // reference and not the other.
  if (SettingsManager::ExtraSettings().useCloudGameData)
    GameDataManager = GetObject().AddComponent<MivoCloudGameDataManager>();
}

// The local address is used exactly as configured, with no folder added, so its text has to end in
// the separator that goes before the operation's name. An unknown environment gives an empty text,
// which SendOperation treats as having no address.
std::string MivoCloudManager::GetHost() const {
  switch (_env) {
    case EnvType::LocalHost: return CloudSettings::Get().localHostUrl;
    case EnvType::Dev: return JoinHost("/cloud/v2/dev/");
    case EnvType::Prod: return JoinHost("/cloud/v2/prod/");
    case EnvType::Staging: return JoinHost("/cloud/v2/staging/");
    default: Utils::SystemLogError(fmt::format("No case found for {}", _env)); return "";
  }
}

// LocalHost has no case of its own: it takes the default branch, and SendRequest then leaves the
// x-api-key header out.
std::string MivoCloudManager::GetXApiKey() const {
  switch (_env) {
    case EnvType::Dev: return CloudSettings::Get().devApiKey;
    case EnvType::Prod: return CloudSettings::Get().prodApiKey;
    case EnvType::Staging: return CloudSettings::Get().stagingApiKey;
    default: Utils::SystemLog(fmt::format("No case found for {}", _env)); return "";
  }
}

// Writes into the caller's map, and the common keys come after the caller's own, so a key of the
// same name is overwritten. CreateNewDeviceAndUseIt, for one, sets "platform" itself and gets the
// same value again here.
std::string MivoCloudManager::GetJwtData(Json& data, std::string_view deviceToken, std::string_view passphrase,
                                         std::string_view accessToken) {
  // Indexing a JSON array or number by name throws, so anything that is not an object is replaced
  // by an empty one and its content is dropped.
  if (!data.is_object()) data = Json::object();
  if (!deviceToken.empty()) data["device_token"] = deviceToken;
  if (!accessToken.empty()) data["access_token"] = accessToken;
  const GameSettings& game = SettingsManager::MainSettings();
  data["game_id"] = game.gameId;
  data["bundle_id"] = Device::Current().GetApp().package;
  data["build_number"] = game.bundleVersionCode;
  data["cms_version"] = CMS_VERSION;
  data["mivocore_version"] = MIVOCORE_VERSION;
  data["platform"] = static_cast<int>(Utils::GetPlatformTypeForCloud());
  const Locale locale = LocalizationInfo::GetLanguageCodeAndCountryCode();
  data["language_code"] = locale.language;
  data["country_code"] = locale.country;
  // Signing comes last so that the token covers all the keys added above. A key put into the map
  // after this point would not be sent.
  return JWTService::GenerateToken(WriteJson(data),
                                   passphrase.empty() ? CloudSettings::Get().defaultPassphrase : passphrase);
}

void MivoCloudManager::PrepareDataForRequest(std::string_view op, Json& data, std::string& url,
                                             std::string& token) const {
  // With no address the url would be just the operation's name, so the host has to be checked
  // beforehand, as SendOperation does.
  url = GetHost() + std::string(op);
  token = GetJwtData(data, User::GetDeviceToken(), User::GetJwtPassphrase(), User::GetAccessToken());
}

void MivoCloudManager::SendOperation(std::string op, Json* data, Callback<const std::string&> onResponse,
                                     bool shouldLog) {
  if (!data) {
    Utils::SystemLogError("data is null!");
    onResponse("");
    return;
  }
  // A build that names no address for its environment sends nothing, and its callers hear of a failed request.
  if (GetHost().empty()) {
    // Put off by a frame so that callers meet the same order as with a real request: SendOperation
    // returns first and the answer follows.
    Utils::ExecuteNextFrame(*this, [onResponse] { onResponse(""); });
    return;
  }
  std::string url;
  std::string token;
  PrepareDataForRequest(op, *data, url, token);
  // Names the operation and leaves the map out, since the map can hold a password, as in Signup.
  if (shouldLog) Utils::SystemLog(fmt::format("Sending Request: op[{}]", op));
  StartRoutine(SendRequest(std::move(url), std::move(token), std::move(onResponse)));
}

// The parameters are taken by value because the routine outlives the call that starts it;
// references would dangle once it is suspended at co_await.
Routine MivoCloudManager::SendRequest(std::string url, std::string token, Callback<const std::string&> onResponse) {
  HttpFields headers;
  if (std::string key = GetXApiKey(); !key.empty()) headers.emplace_back("x-api-key", std::move(key));
  HttpCall call = Http::Post(url, {{"jwt", std::move(token)}}, std::move(headers));
  co_await call;
  const HttpResponse& response = call.GetResponse();
  if (!response.Succeeded()) Utils::SystemLogError(fmt::format("SendRequest: url[{}] error[{}]", url, response.error));
  // A connection error has no reply to pass on. After other failures, which are logged too, the
  // body still goes on, so that the reply object can read what the server said.
  onResponse(response.result == HttpResult::ConnectionError ? "" : response.body);
}

void MivoCloudManager::SendLoggedOperation(std::string op, Json data, Callback<const Response&> onResponse) {
  SendAndReply<Response>(*this, std::move(op), std::move(data),
                         [onResponse](const Response& reply) { onResponse(reply); });
}

void MivoCloudManager::OnGameResume() {
  // Registration has to be restarted first. GameDataManager waits for IsInitInProgress to fall,
  // and would go ahead at once if the loop had not begun. OnStart takes this same path.
  User::InitIfNeeded();
  ChangeTrackingManager->OnGameResume();
  if (GameDataManager) GameDataManager->OnGameResume();
}

void MivoCloudManager::CreateNewDeviceAndUseIt(Callback<const RegisterDeviceResponse&> callback) {
  const Locale locale = LocalizationInfo::GetLanguageCodeAndCountryCode();
  const DeviceFacts& facts = Device::Current().GetFacts();
  Json data = Json::object();
  // Left out when the keychain has none, whereas LegacyClientAccessToken sends both of its old
  // tokens even if they are empty.
  if (std::string old = KeychainManager::GetString(User::OLD_DEVICE_TOKEN_KEY); !old.empty())
    data["old_device_token"] = old;
  data["system"] = facts.operatingSystem;
  data["model"] = facts.model;
  data["platform"] = static_cast<int>(Utils::GetPlatformTypeForCloud());
  data["identifierForVendor"] = User::GetUserUUID();
  data["isSimulator"] = Utils::IsEditor() ? "1" : "0";
  data["language"] = locale.language;
  data["country"] = locale.country;
  data["timezone"] = Utils::GetLocalTimeZoneDSTOffset();
  data["deviceName"] = facts.name;
  // Has to add its data before the map is sent and signed. The tracker's counter moves only after
  // a successful reply, so failed attempts are not counted.
  MivoCloudDuplicatedDeviceTracker::AddData(data);
  SendAndReply<RegisterDeviceResponse>(*this, "registerDevice", std::move(data),
                                       [callback](const RegisterDeviceResponse& reply) {
                                         if (reply.IsResultOk()) {
                                           // Done before the callback, so that an operation sent
                                           // from there already carries the new device token and
                                           // is signed with the new passphrase.
                                           User::SetDevice(reply.deviceToken, reply.jwtPassphrase);
                                           MivoCloudDuplicatedDeviceTracker::IncrementRegisterDeviceCallCounter();
                                         }
                                         callback(reply);
                                       });
}

void MivoCloudManager::LegacyClientAccessToken(Callback<const Response&> callback) {
  Json data = Json::object();
  data["old_device_token"] = KeychainManager::GetString(User::OLD_DEVICE_TOKEN_KEY);
  data["user_token"] = KeychainManager::GetString(User::OLD_USER_TOKEN_KEY);
  SendAndReply<Response>(*this, "legacyClientAccessToken", std::move(data),
                         [callback](const Response& reply) { callback(reply); });
}

void MivoCloudManager::GetClientState(Callback<const ClientStateResponse&> callback) {
  SendAndReply<ClientStateResponse>(*this, "clientState", Json::object(), [callback](const ClientStateResponse& reply) {
    // User takes in the state first, so the callback can already ask User about it.
    if (reply.IsResultOk()) User::OnGetClientState(reply);
    callback(reply);
  });
}

void MivoCloudManager::Signup(const std::string& email, const std::string& password,
                              Callback<const Response&> callback) {
  Json data = Json::object();
  data["email"] = email;
  data["password"] = password;
  // The choice is made when the request is sent, not when the reply comes. With an access token
  // held, the operation is "add-credentials", and GetJwtData puts that token into the map to say
  // which account is meant; without one it is "signup".
  SendAndReply<Response>(*this, User::HasAccessToken() ? "add-credentials" : "signup", std::move(data),
                         [callback](const Response& reply) {
                           if (reply.IsResultOk()) User::OnSignup();
                           callback(reply);
                         });
}

void MivoCloudManager::Logout(Callback<const Response&> callback) {
  SendAndReply<Response>(*this, "logout", Json::object(), [callback](const Response& reply) {
    // The user's data goes only once the service has confirmed. After a failure the access token
    // is still there, so the logout can be tried again.
    if (reply.IsResultOk()) User::DeleteUserData();
    callback(reply);
  });
}

void MivoCloudManager::ChangePassword(const std::string& password, const std::string& newPassword,
                                      const std::string& confirmPassword, Callback<const Response&> callback) {
  Json data = Json::object();
  data["password"] = password;
  data["newPassword"] = newPassword;
  data["confirmPassword"] = confirmPassword;
  // The two new entries are not compared here; the caller learns the outcome from the reply.
  SendLoggedOperation("changePassword", std::move(data), std::move(callback));
}

void MivoCloudManager::SubscribeToNewsletter(const std::string& email, Callback<const Response&> callback) {
  Json data = Json::object();
  data["email"] = email;
  SendLoggedOperation("subscribe_to_newsletter", std::move(data), std::move(callback));
}

void MivoCloudManager::SendFeedbackEmail(const std::string& name, const std::string& email, const std::string& message,
                                         Callback<const Response&> callback) {
  Json data = Json::object();
  data["feedback_name"] = name;
  data["feedback_email"] = email;
  data["feedback_message"] = message;
  data["installed_games"] = InstalledGames();
  SendLoggedOperation("feedback", std::move(data), std::move(callback));
}

void MivoCloudManager::SendContactUsEmail(const std::string& name, const std::string& email, const std::string& topic,
                                          const std::string& message, Callback<const Response&> callback) {
  Json data = Json::object();
  // The same kind of message as SendFeedbackEmail, but with key names of its own and a topic, so
  // the two maps are not interchangeable.
  data["contactus_name"] = name;
  data["contactus_email"] = email;
  data["contactus_topic"] = topic;
  data["contactus_message"] = message;
  data["installed_games"] = InstalledGames();
  SendLoggedOperation("contactUs", std::move(data), std::move(callback));
}

void MivoCloudManager::OpenForgotPasswordUrl() const {
  const std::string host = GetHost();
  // Without this check the browser would be given the bare word "forgotPassword".
  if (host.empty()) return Utils::SystemLogError("No cloud address to open forgotPassword at!");
  Device::Current().OpenAddress(host + "forgotPassword");
}

void MivoCloudManager::SetGameData(const std::string& gameDataJson, Callback<const Response&> onResponse) {
  // An empty text is refused so that it cannot take the place of the account's copy. The refusal
  // comes within the call, before it returns, so callers have to set their own state beforehand.
  if (gameDataJson.empty()) {
    Utils::SystemLogError("gameDataJson is null or empty!");
    return onResponse(Response::GetFailureResponse(true));
  }
  Json data = Json::object();
  data["game_data_version"] = SettingsManager::ExtraSettings().gameDataVersion;
  // Base64 lets the game's JSON travel as one plain string inside the outer JSON, with no quotes
  // to escape: the text {} becomes "e30=".
  data["game_data"] = Utils::ConvertStringToBase64String(gameDataJson);
  SendLoggedOperation("set_game_data", std::move(data), std::move(onResponse));
}

void MivoCloudManager::GetGameData(Callback<const GetGameDataResponse&> onResponse) {
  Json data = Json::object();
  // The same setting that SetGameData sends, so storing and fetching name the same version.
  data["game_data_version"] = SettingsManager::ExtraSettings().gameDataVersion;
  SendAndReply<GetGameDataResponse>(*this, "get_game_data", std::move(data),
                                    [onResponse](const GetGameDataResponse& reply) { onResponse(reply); });
}

// Says just that the registration loop is not running, not that it succeeded; whether the cloud
// can be used is asked separately.
bool MivoCloudManager::CanUserPerformOperations() { return !*User::IsInitInProgress; }

// Works in two stages, each with its own time limit. If registration is running, it waits up to
// three seconds for it to end; if the cloud still cannot be used then, registration is started
// again and up to three more seconds are allowed. A person may therefore see the loading display
// for about six seconds before the busy message.
void MivoCloudManager::TryPerformUserAction(Callback<> action) {
  if (CanUserPerformOperations()) {
    TryPerformUserActionImplement(std::move(action));
    return;
  }
  WaitThenPerform(&MivoCloudManager::CanUserPerformOperations,
                  {this, [this, action] { TryPerformUserActionImplement(action); }});
}

void MivoCloudManager::TryPerformUserActionImplement(Callback<> action) {
  if (User::CanUseCloud()) {
    action();
    return;
  }
  User::InitIfNeeded();
  // Waits for the cloud to be usable rather than for registration to end, because registration can
  // end without success.
  WaitThenPerform(&User::CanUseCloud, std::move(action));
}

void MivoCloudManager::WaitThenPerform(std::function<bool()> condition, Callback<> action) {
  Utils::ShowAvalibleLoading();
  Utils::ExecuteOnCondition(
      *this, std::move(condition),
      [action] {
        // Hidden before the action, because the action may be the second stage, which shows the
        // loading display again; hiding it afterwards would take that one away.
        Utils::HideAvalibleLoading();
        action();
      },
      kUserActionCheckSeconds, kUserActionMaxWaitSeconds,
      [] {
        // On a timeout the action is dropped, not kept for later, so the person has to start it
        // again.
        Utils::HideAvalibleLoading();
        ShowServerIsBusyMessage();
      });
}

void MivoCloudManager::ShowServerIsBusyMessage() {
  if (WindowManager::instance)
    WindowManager::instance->ShowErrorMessage("Server is busy. Please try again in a few seconds.");
}

}  // namespace mivo
