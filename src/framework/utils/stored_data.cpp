#include "framework/utils/stored_data.h"

#include "engine/core/strings.h"
#include "framework/app/environment.h"
#include "framework/utils/logging.h"

namespace mivo {

std::string Utils::GetKeyForEnvironment(std::string_view key) {
  const EnvType environment = GetEnvironment();
  return environment == EnvType::Prod ? std::string(key) : fmt::format("{}_{}", environment, key);
}

void Utils::IncrementStoredSettingInt(std::string_view key) {
  const int count = StoredSettings::GetInt(key);
  if (count < std::numeric_limits<int>::max()) StoredSettings::SetInt(key, count + 1);
}

void Utils::SetLongStoredSetting(std::string_view key, int64_t value) {
  StoredSettings::SetString(key, std::to_string(value));
}

int64_t Utils::GetLongStoredSetting(std::string_view key, int64_t defaultValue) {
  return ParseLong(StoredSettings::GetString(key)).value_or(defaultValue);
}

bool Utils::detail::IsGiven(std::string_view value, std::string_view argument, std::string_view loader,
                            std::string_view type) {
  if (value.empty()) SystemLogError(fmt::format("{}<{}>: {} is null or empty!", loader, type, argument));
  return !value.empty();
}

void Utils::detail::LogUnreadableRecord(std::string_view type, std::string_view dataString,
                                        const std::exception& error) {
  SystemLogException(fmt::format("TryLoadSerializableClassFromString<{}> dataString[{}]", type, dataString), error);
}

void Utils::detail::LogMissingAsset(const std::type_info& type, std::string_view path) {
  SystemLogError(fmt::format("Asset of type[{}] is null for path[{}]", ClassName(type), path));
}

}  // namespace mivo
