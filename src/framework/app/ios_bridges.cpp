/*
 * Stands in for the iOS plug-in without reaching native code. The IOSMivoAPI functions describe
 * their request and hand it to Call, which logs it or reports the wrong platform. The other
 * namespaces only log in the editor. ToSharedFolder alone does real work, on the text it is given.
 */
#include "framework/app/ios_bridges.h"

#include "framework/utils/logging.h"
#include "framework/utils/platform.h"

namespace mivo {

namespace {

void LogInEditor(std::string_view message) {
  if (Utils::IsEditor()) Utils::SystemLog(message);
}

// Answer() is an empty string, false, or nothing for void, so one template serves all the
// signatures. A caller cannot tell an empty answer from a failed call.
template <class Answer = void>
Answer Call(std::string_view description) {
  if (Utils::IsIOS()) {
    // The editor can be told to behave as iOS, so this branch is reached there as well as on a
    // device, where LogInEditor stays silent.
    LogInEditor(fmt::format("Called IOSMivoAPI[{}] in the Editor.", description));
  } else if (!IOSMivoAPI::SuppressPlatformError) {
    Utils::SystemLogError("Current platform is not IOS!");
  }
  return Answer();
}

}  // namespace

namespace IOSMivoAPI {

std::string GetCountryCode() { return Call<std::string>("GetCountryCode"); }
std::string GetCultureInfo() { return Call<std::string>("GetCultureInfo"); }
std::string GetIdentifierForVendor() { return Call<std::string>("GetIdentifierForVendor"); }

std::string GetAppGroupSharedFolder() {
  // The view points into the temporary string that Call returned, which dies at the end of this
  // statement, so the copy has to be made here.
  return std::string(ToSharedFolder(Call<std::string>("GetAppGroupSharedFolder")));
}

std::string_view ToSharedFolder(std::string_view address) {
  constexpr std::string_view kScheme = "file:///";
  if (const size_t root = address.find("var/"); root != address.npos) address.remove_prefix(root);
  if (address.starts_with(kScheme)) address.remove_prefix(kScheme.size());
  if (address.ends_with('/')) address.remove_suffix(1);
  return address;
}

std::string GetKeychainString(std::string_view key) {
  return Call<std::string>(fmt::format("GetKeychainString key[{}]", key));
}

// The value stays unnamed and out of the log. The answer is false, so nothing counts as stored.
bool SetKeychainString(std::string_view key, std::string_view /*value*/) {
  return Call<bool>(fmt::format("SetKeychainString key[{}]", key));
}

bool RemoveKeychain(std::string_view key) { return Call<bool>(fmt::format("RemoveKeychain key[{}]", key)); }

bool IsGameInstalled(std::string_view urlScheme) {
  return Call<bool>(fmt::format("IsGameInstalled urlScheme[{}]", urlScheme));
}

void OpenGameWithInfo(std::string_view urlScheme, std::string_view itunesLink) {
  Call(fmt::format("OpenGameWithInfo urlScheme[{}] itunesLink[{}]", urlScheme, itunesLink));
}

void OpenUrl(std::string_view url) { Call(fmt::format("OpenUrl url[{}]", url)); }
void RateApp(std::string_view fallbackRateUrl) { Call(fmt::format("RateApp fallbackRateUrl[{}]", fallbackRateUrl)); }
void ContactUs() { Call("ContactUs"); }
void OnGameResume() { Call("OnGameResume"); }

}  // namespace IOSMivoAPI

void BackgroundEventListener::InitNative() { LogInEditor("BackgroundEventListener: InitNative: Called in Editor!"); }

void BackgroundEventListener::SetRequestData(std::string_view, std::string_view, std::string_view) {
  LogInEditor("BackgroundEventListener: SetRequestData: Called in Editor!");
}

bool GameInstalledUtils::IsUrlSchemeUnder50(std::string_view urlScheme) {
  LogInEditor(fmt::format("Called in Editor for urlScheme[{}]", urlScheme));
  return false;
}

void NativeAppstore::OpenAppWithUrlScheme(std::string_view urlScheme, std::string_view appId) {
  LogInEditor(fmt::format("Called in Editor for urlScheme[{}] appID[{}]", urlScheme, appId));
}

void NativeAppstore::OpenAppInStore(std::string_view appId) {
  LogInEditor(fmt::format("Called in Editor for appID[{}]", appId));
}

}  // namespace mivo
