#pragma once

#include "framework/mivo.h"

// The calls into the maker's iOS plug-in. No build of ours links it, so each gives an empty answer; in the editor they
// log what was asked.
namespace mivo {

/// Calling these on another platform is an error.
namespace IOSMivoAPI {

inline PerRun<bool> SuppressPlatformError;

std::string GetCountryCode();
std::string GetCultureInfo();
std::string GetIdentifierForVendor();
std::string GetAppGroupSharedFolder();
/// The folder that a file address of the plug-in names.
std::string_view ToSharedFolder(std::string_view address);

std::string GetKeychainString(std::string_view key);
bool SetKeychainString(std::string_view key, std::string_view value);
bool RemoveKeychain(std::string_view key);

bool IsGameInstalled(std::string_view urlScheme);
void OpenGameWithInfo(std::string_view urlScheme, std::string_view itunesLink);
void OpenUrl(std::string_view url);
void RateApp(std::string_view fallbackRateUrl);
void ContactUs();
void OnGameResume();

}  // namespace IOSMivoAPI

/// The request that the plug-in sends when the app goes to the background.
namespace BackgroundEventListener {
void InitNative();
void SetRequestData(std::string_view url, std::string_view jwt, std::string_view apiKey);
}  // namespace BackgroundEventListener

namespace GameInstalledUtils {
bool IsUrlSchemeUnder50(std::string_view urlScheme);
}

namespace NativeAppstore {
void OpenAppWithUrlScheme(std::string_view urlScheme, std::string_view appId);
void OpenAppInStore(std::string_view appId);
}  // namespace NativeAppstore

}  // namespace mivo
