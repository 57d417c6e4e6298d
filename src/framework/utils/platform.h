#pragma once

#include "framework/mivo.h"

// Where, when and on what the app runs.
namespace mivo {

/// The store, as the cloud numbers it.
ENGINE_ENUM(PlatformType, None, AppStore, GooglePlay);

namespace Utils {

ENGINE_ENUM(EditorForcePlatformType, None, Android, IOS);

inline constexpr std::string_view APP_LAUNCH_KEY = "mivocore_app_launch";

/// These two also hold in the editor while it is forced to behave as that platform.
bool IsIOS();
bool IsAndroid();
bool IsAndroidBuild();
bool IsEditor();
/// No build of the app presents itself as a desktop one, or knows that it is being tested.
constexpr bool IsStandaloneBuild() { return false; }
constexpr bool IsUnitTestingRunning() { return false; }
/// Major, minor and patch. The device does not tell it, so it is always zero.
constexpr std::array<int, 3> GetIOSVersion() { return {}; }

void SetForcePlatformForNextPlayMode(EditorForcePlatformType type);
void LoadEditorForcePlatformIfNeeded();

void SetMainThreadID();
bool IsMainThread();

/// True for the whole of the first run.
bool IsFirstAppLaunch();
bool IsDeviceWithLowMemory();
PlatformType GetPlatformTypeForCloud();

/// Milliseconds since 1970, in UTC: the unit of every timestamp that is stored or sent.
int64_t GetTimeNow();
/// Such as "+02:00", "-05:00" or "00:00".
std::string GetLocalTimeZoneDSTOffset();

}  // namespace Utils

}  // namespace mivo
