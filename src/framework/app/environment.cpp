/*
 * Works out the environment on the first call and keeps it in an optional, so a stored setting
 * that changes later has no effect while that holds a value.
 */
#include "framework/app/environment.h"

#include "cloud/client/cloud_settings.h"
#include "engine/device/device.h"
#include "engine/storage/stored_settings.h"
#include "framework/utils/json_access.h"
#include "framework/utils/platform.h"

namespace mivo {

namespace {

constexpr std::string_view kEditorEnvironmentKey = "MivoCore_Editor_MivoCloudEnv";

PerRun<std::optional<EnvType>> environment;

// The order ranks the sources: an empty host wins even in the editor, and the kind of build counts
// only outside it.
EnvType ChooseEnvironment() {
  // A build that names no cloud reaches none.
  if (CloudSettings::Get().apiHost.empty()) return EnvType::LocalHost;
  if (Utils::IsEditor())
    return Utils::GetEnumFromString(StoredSettings::GetString(kEditorEnvironmentKey), EnvType::Staging);
  return Device::Current().GetFacts().isDevelopmentBuild ? EnvType::Dev : EnvType::Prod;
}

}  // namespace

EnvType GetEnvironment() {
  if (!environment) environment.emplace(ChooseEnvironment());
  return environment.value();
}

}  // namespace mivo
