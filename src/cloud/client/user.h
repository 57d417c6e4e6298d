#pragma once

#include "framework/mivo.h"

namespace mivo {

class ClientStateResponse;

/// The device's registration and a parent's login, kept in the keychain, and the loop that registers the device and
/// fetches its state on start and on every resume. Cloud features wait for its gates before they send.
namespace User {

ENGINE_ENUM(SyncType, GetClientState = 1, Login, Init, Signup, Signout);

inline constexpr std::string_view DEVICE_TOKEN_KEY = "v2_device_token";
inline constexpr std::string_view JWT_PASSPHRASE_KEY = "v2_jwt_passphrase";
inline constexpr std::string_view ACCESS_TOKEN_KEY = "v2_access_token";
inline constexpr std::string_view MIVO_CLOUD_ID_KEY = "mivo_cloud_id";
inline constexpr std::string_view OLD_DEVICE_TOKEN_KEY = "device_token";
inline constexpr std::string_view OLD_USER_TOKEN_KEY = "user_token";
inline constexpr std::string_view OLD_USER_JWT_PASSPHRASE_KEY = "user_jwt_passphrase";

inline PerRun<bool> IsInitInProgress{false};
/// Game ids of the maker's games that the service reports on this device.
inline PerRun<std::set<int>> InstalledGames;
/// Set once in a run, when the service has heard of the device's changes.
inline PerRun<bool> IsReadyForUserSpecificData{false};
inline StaticEvent<SyncType> OnSyncAction;

bool CanUseCloud();
bool HasDeviceToken();
bool HasJwtPassPhrase();
bool HasAccessToken();
std::string GetDeviceToken();
std::string GetJwtPassphrase();
std::string GetAccessToken();
/// The platform's id of the device; none in the editor.
std::string GetUserUUID();

// The rules of a parent's account forms.
/// Something like "a@b.c" somewhere in the text.
bool IsEmailValid(std::string_view email);
/// At least six characters with no white space, among them a small and a capital letter, a digit and one of
/// "!@#$%^&*".
bool IsPasswordValid(std::string_view password);

/// Starts the registration loop unless it runs.
void InitIfNeeded();
void SetDevice(std::string_view deviceToken, std::string_view jwtPassphrase);
void OnGetClientState(const ClientStateResponse& response);
void OnLogin(const ClientStateResponse& response);
void OnSignup();
void ForceSyncEvent(SyncType type);
void OnCloudSyncedWithClientChanges();
/// Forgets a parent's login.
void DeleteUserData();
/// Forgets the login and the registration, and registers again.
void ResetDevice();

}  // namespace User

}  // namespace mivo
