#pragma once

#include "framework/app/environment.h"

namespace mivo {

class RegisterDeviceResponse;
class ClientStateResponse;
class Response;

/// The one way to the maker's cloud service. A feature names an operation and fills a map; this adds who the device
/// and the app are, signs the map as a JSON Web Token and posts it. The reply's text goes back to the feature, which
/// makes its reply object of it.
class MivoCloudManager : public Component {
  ENGINE_TYPE(MivoCloudManager);

 public:
  static constexpr int CMS_VERSION = 6;
  static constexpr int MIVOCORE_VERSION = 106;

  static inline Ref<MivoCloudManager> Instance;

  EnvType Env() const { return _env; }

  /// Calls back exactly once, with the reply's body or an empty text: in a later frame, except for a missing map.
  /// The common keys are added to the caller's own map.
  void SendOperation(std::string op, Json* data, Callback<const std::string&> onResponse, bool shouldLog = true);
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
