#pragma once

#include "framework/app/environment.h"

namespace mivo {

class RegisterDeviceResponse;
class ClientStateResponse;
class GetGameDataResponse;
class Response;
class MivoCloudChangeTrackingManager;
class MivoCloudGameDataManager;

/// The one way to the maker's cloud service. A feature names an operation and fills a map; this adds who the device
/// and the app are, signs the map as a JSON Web Token and posts it. The reply's text goes back to the feature, which
/// makes its reply object of it.
class MivoCloudManager : public Component {
  ENGINE_TYPE(MivoCloudManager);

 public:
  static constexpr int CMS_VERSION = 6;
  static constexpr int MIVOCORE_VERSION = 106;

  static inline Ref<MivoCloudManager> Instance;

  Ref<MivoCloudChangeTrackingManager> ChangeTrackingManager;
  /// None unless the game keeps its saved game in the cloud.
  Ref<MivoCloudGameDataManager> GameDataManager;

  EnvType Env() const { return _env; }

  /// Calls back exactly once, with the reply's body or an empty text: in a later frame, except for a missing map.
  /// The common keys are added to the caller's own map.
  void SendOperation(std::string op, Json* data, Callback<const std::string&> onResponse, bool shouldLog = true);
  /// For an operation whose reply is a plain one: logs it under the operation's name and hands it on.
  void SendLoggedOperation(std::string op, Json data, Callback<const Response&> onResponse);
  /// The address and the signed token of a request that something else sends later.
  void PrepareDataForRequest(std::string_view op, Json& data, std::string& url, std::string& token) const;
  /// Adds the common keys and signs. An empty passphrase signs with the default one; an empty token is left out.
  static std::string GetJwtData(Json& data, std::string_view deviceToken, std::string_view passphrase,
                                std::string_view accessToken);

  /// Empty when the build names no address for this environment.
  std::string GetHost() const;
  std::string GetXApiKey() const;

  void OnGameResume();
  void OnGamePause() {}

  // The operations of the registration loop
  void CreateNewDeviceAndUseIt(Callback<const RegisterDeviceResponse&> callback);
  void LegacyClientAccessToken(Callback<const Response&> callback);
  void GetClientState(Callback<const ClientStateResponse&> callback);

  // A parent's account, and messages to the maker's support
  /// Adds the credentials to the device's account when it has one, else makes a new account.
  void Signup(const std::string& email, const std::string& password, Callback<const Response&> callback);
  void Logout(Callback<const Response&> callback);
  void ChangePassword(const std::string& password, const std::string& newPassword, const std::string& confirmPassword,
                      Callback<const Response&> callback);
  void SubscribeToNewsletter(const std::string& email, Callback<const Response&> callback);
  void SendFeedbackEmail(const std::string& name, const std::string& email, const std::string& message,
                         Callback<const Response&> callback);
  void SendContactUsEmail(const std::string& name, const std::string& email, const std::string& topic,
                          const std::string& message, Callback<const Response&> callback);
  /// In the system's web browser.
  void OpenForgotPasswordUrl() const;

  // The account's copy of the saved game
  void SetGameData(const std::string& gameDataJson, Callback<const Response&> onResponse);
  void GetGameData(Callback<const GetGameDataResponse&> onResponse);

  // Actions that a person starts and that need the cloud
  static bool CanUserPerformOperations();
  void TryPerformUserAction(Callback<> action);
  void TryPerformUserActionImplement(Callback<> action);
  static void ShowServerIsBusyMessage();

 private:
  void OnCreate() override;
  void OnStart() override { OnGameResume(); }
  Routine SendRequest(std::string url, std::string token, Callback<const std::string&> onResponse);
  void WaitThenPerform(std::function<bool()> condition, Callback<> action);

  EnvType _env = EnvType::LocalHost;
};

}  // namespace mivo
