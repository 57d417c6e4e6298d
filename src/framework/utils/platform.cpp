#include "framework/utils/platform.h"

#include <thread>

#include "engine/device/device.h"
#include "engine/storage/stored_settings.h"
#include "framework/app/settings_manager.h"
#include "framework/utils/logging.h"

namespace mivo {

namespace {

constexpr std::string_view kForcedPlatformKey = "MivoCore_EditorForcePlatform";
constexpr int kLowMemoryMegabytes = 1000;

PerRun<Utils::EditorForcePlatformType> forcedPlatform;
PerRun<std::thread::id> mainThread;

bool RunsAs(Platform platform) { return Device::Current().GetPlatform() == platform; }

}  // namespace

bool Utils::IsIOS() { return RunsAs(Platform::IOS) || forcedPlatform == EditorForcePlatformType::IOS; }
bool Utils::IsAndroid() { return IsAndroidBuild() || forcedPlatform == EditorForcePlatformType::Android; }
bool Utils::IsAndroidBuild() { return RunsAs(Platform::Android); }
bool Utils::IsEditor() { return RunsAs(Platform::Editor); }

void Utils::SetForcePlatformForNextPlayMode(EditorForcePlatformType type) {
  if (!IsEditor()) return;
  StoredSettings::SetInt(kForcedPlatformKey, static_cast<int>(type));
  SystemLog(fmt::format("The next run in the editor will behave as {}", type));
}

void Utils::LoadEditorForcePlatformIfNeeded() {
  if (!IsEditor() || !StoredSettings::Has(kForcedPlatformKey)) return;
  forcedPlatform = static_cast<EditorForcePlatformType>(StoredSettings::GetInt(kForcedPlatformKey));
  Log::Warning("Forcing {} behaviour in editor!", *forcedPlatform);
  StoredSettings::Delete(kForcedPlatformKey);
}

void Utils::SetMainThreadID() { *mainThread = std::this_thread::get_id(); }
bool Utils::IsMainThread() { return *mainThread == std::this_thread::get_id(); }

bool Utils::IsFirstAppLaunch() { return StoredSettings::GetInt(APP_LAUNCH_KEY) < 2; }

bool Utils::IsDeviceWithLowMemory() { return Device::Current().GetFacts().memoryMegabytes < kLowMemoryMegabytes; }

PlatformType Utils::GetPlatformTypeForCloud() {
  const GameSettings::AndroidStoreType store = SettingsManager::MainSettings().androidStore;
  if (store == GameSettings::AndroidStoreType::GooglePlay) return PlatformType::GooglePlay;
  LogNoCaseFound("appstore", store);
  return PlatformType::None;
}

int64_t Utils::GetTimeNow() { return Clock::GetUnixMilliseconds(); }

std::string Utils::GetLocalTimeZoneDSTOffset() {
  const int minutes = Clock::GetUtcOffsetSeconds() / 60;
  const std::string_view sign = minutes < 0 ? "-" : minutes >= 60 ? "+" : "";
  return fmt::format("{}{:02}:{:02}", sign, std::abs(minutes) / 60, std::abs(minutes) % 60);
}

}  // namespace mivo
