/*
 * Keeps the device's registration and the login in the keychain, and runs registration as a chain
 * of passes. InitIfNeeded raises a flag and starts RunPass, which sends at most one request and is
 * called again from the reply, until FinishInit lowers the flag and raises the sync event. Each
 * pass reads the keychain anew, so it carries on from whatever the last reply stored. Deleting the
 * registration starts the chain again.
 */
#include "cloud/client/user.h"

#include <regex>

#include "cloud/analytics/analytics_manager.h"
#include "cloud/client/cloud_responses.h"
#include "cloud/client/mivo_cloud_manager.h"
#include "framework/app/ios_bridges.h"
#include "framework/storage/android_keycain_manager.h"
#include "framework/storage/keychain_manager.h"
#include "framework/utils/logging.h"
#include "framework/utils/platform.h"
#include "framework/utils/timers.h"

namespace mivo::User {

namespace {

/// Passes of one loop that may send a request.
constexpr int kMaxInitPasses = 5;
constexpr float kKeychainPollSeconds = 0.3f;

PerRun<int> initSafeCounter{0};
// Raised at the start of each chain and lowered once the old login has been exchanged, so a failed
// exchange is tried again by the next pass.
PerRun<bool> shouldCheckForUserMigration{false};

bool IsKeychainReady() {
  return !Utils::IsAndroid() || (AndroidKeycainManager::Instance && AndroidKeycainManager::Instance->IsReady());
}

bool HasOldLogin() { return Utils::IsIOS() && !KeychainManager::GetString(OLD_USER_TOKEN_KEY).empty(); }

// Also ends chains that gave up, so the Init event doesn't prove that the device is registered.
// The progress flag is lowered before the event, so that it no longer holds back a listener that
// asks CanUseCloud.
void FinishInit() {
  *IsInitInProgress = false;
  *initSafeCounter = 0;
  (*OnSyncAction)(SyncType::Init);
  *shouldCheckForUserMigration = false;
}

// On a new device one pass registers it and, once token and passphrase are stored, the next asks
// for the client state. An old iOS login adds a pass between them.
void RunPass() {
  MivoCloudManager* cloud = MivoCloudManager::Instance.Get();
  if (!cloud) {
    FinishInit();
    return;
  }
  if (!IsKeychainReady()) {
    // Without the bridge the keychain never becomes ready in this run, so there is nothing to wait for.
    if (!AndroidKeycainManager::Instance) {
      FinishInit();
      return;
    }
    // Waiting for the keychain doesn't use up a pass, as the counter only rises further down.
    Utils::SetTimer(*AndroidKeycainManager::Instance, kKeychainPollSeconds, RunPass);
    return;
  }
  // If registration fails five times, the sixth pass finds the counter at 5 and gives up instead
  // of asking forever.
  if (*initSafeCounter >= kMaxInitPasses) {
    Utils::SystemLogError("_initSafeCounter reached max value!");
    FinishInit();
    return;
  }
  ++*initSafeCounter;
  if (!HasDeviceToken() || !HasJwtPassPhrase()) {
    cloud->CreateNewDeviceAndUseIt({TheRun(), [](const RegisterDeviceResponse&) { RunPass(); }});
  } else if (!HasAccessToken() && HasOldLogin() && *shouldCheckForUserMigration) {
    cloud->LegacyClientAccessToken({TheRun(), [](const Response& response) {
                                      if (response.IsResultOk()) *shouldCheckForUserMigration = false;
                                      RunPass();
                                    }});
  } else {
    // The last request: the chain ends whether or not it succeeds.
    cloud->GetClientState({TheRun(), [](const ClientStateResponse&) { FinishInit(); }});
  }
}

void OnClientStateReceived(const ClientStateResponse& response) {
  // An empty list doesn't clear the games known from an earlier reply.
  if (!response.installedGames.empty()) {
    *InstalledGames = std::set<int>(response.installedGames.begin(), response.installedGames.end());
  }
  KeychainManager::SetString(MIVO_CLOUD_ID_KEY, response.mivoCloudId);
  Utils::SystemLog(fmt::format("mivoCloudId : {}\n", KeychainManager::GetString(MIVO_CLOUD_ID_KEY)));
  AnalyticsManager::SetCloudDiagnosticsValue("MivoCloudID", response.mivoCloudId);
}

}  // namespace

bool CanUseCloud() { return IsKeychainReady() && !*IsInitInProgress && HasJwtPassPhrase() && HasDeviceToken(); }
bool HasDeviceToken() { return !GetDeviceToken().empty(); }
bool HasJwtPassPhrase() { return !GetJwtPassphrase().empty(); }
bool HasAccessToken() { return !GetAccessToken().empty(); }
std::string GetDeviceToken() { return KeychainManager::GetString(DEVICE_TOKEN_KEY); }
std::string GetJwtPassphrase() { return KeychainManager::GetString(JWT_PASSPHRASE_KEY); }
std::string GetAccessToken() { return KeychainManager::GetString(ACCESS_TOKEN_KEY); }

std::string GetUserUUID() {
  if (Utils::IsEditor()) return "";
  if (Utils::IsIOS()) return IOSMivoAPI::GetIdentifierForVendor();
  // On Android the id comes from the maker's own library, which no build of ours links.
  return "";
}

bool IsEmailValid(std::string_view email) {
  // Static, so the pattern is compiled once. "a@b" fails, because a dot with text after it must
  // follow the "@".
  static const std::regex pattern(R"(\S+@\S+\.\S+)");
  return std::regex_search(email.begin(), email.end(), pattern);
}

bool IsPasswordValid(std::string_view password) {
  constexpr size_t kMinLength = 6;
  constexpr std::string_view kSymbols = "!@#$%^&*";
  const auto has = [&](auto test) { return std::ranges::any_of(password, test); };
  // "Abc12!" passes with exactly six characters, while "Abc123" lacks a symbol. The cast in the
  // last test is needed because isspace is undefined for negative char values.
  return password.size() >= kMinLength && has([](char c) { return c >= 'a' && c <= 'z'; }) &&
         has([](char c) { return c >= 'A' && c <= 'Z'; }) && has([](char c) { return c >= '0' && c <= '9'; }) &&
         has([&](char c) { return kSymbols.find(c) != std::string_view::npos; }) &&
         !has([](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

void InitIfNeeded() {
  // A build that names no cloud has nothing to register with.
  if (*IsInitInProgress || !MivoCloudManager::Instance || MivoCloudManager::Instance->GetHost().empty()) return;
  *IsInitInProgress = true;
  *shouldCheckForUserMigration = true;
  RunPass();
}

// Both values are checked before either is written, so an incomplete pair never replaces the
// stored one.
void SetDevice(std::string_view deviceToken, std::string_view jwtPassphrase) {
  if (deviceToken.empty()) {
    Utils::SystemLogError("deviceToken is null or empty!");
    return;
  }
  if (jwtPassphrase.empty()) {
    Utils::SystemLogError("jwtPassphrase is null or empty!");
    return;
  }
  KeychainManager::SetString(DEVICE_TOKEN_KEY, deviceToken);
  KeychainManager::SetString(JWT_PASSPHRASE_KEY, jwtPassphrase);
  if (Utils::IsIOS()) KeychainManager::SetString(OLD_DEVICE_TOKEN_KEY, deviceToken);
}

void OnGetClientState(const ClientStateResponse& response) {
  OnClientStateReceived(response);
  (*OnSyncAction)(SyncType::GetClientState);
}

void OnLogin(const ClientStateResponse& response) {
  OnClientStateReceived(response);
  (*OnSyncAction)(SyncType::Login);
}

void OnSignup() { (*OnSyncAction)(SyncType::Signup); }
void ForceSyncEvent(SyncType type) { (*OnSyncAction)(type); }
void OnCloudSyncedWithClientChanges() { *IsReadyForUserSpecificData = true; }

void DeleteUserData() {
  Utils::SystemLog("Deleting user data.");
  KeychainManager::DeleteKey(ACCESS_TOKEN_KEY);
  // The old login must go too, or the next chain would exchange it for a new access token and undo
  // the logout.
  if (HasOldLogin()) {
    KeychainManager::DeleteKey(OLD_USER_TOKEN_KEY);
    KeychainManager::DeleteKey(OLD_USER_JWT_PASSPHRASE_KEY);
  }
}

void ResetDevice() {
  DeleteUserData();
  Utils::SystemLog("Reseting device.");
  KeychainManager::DeleteKey(DEVICE_TOKEN_KEY);
  KeychainManager::DeleteKey(JWT_PASSPHRASE_KEY);
  // Comes last, because a pass registers only when the token or the passphrase is missing. If a
  // chain already runs, this call does nothing and that chain's next pass finds them gone.
  InitIfNeeded();
}

}  // namespace mivo::User
