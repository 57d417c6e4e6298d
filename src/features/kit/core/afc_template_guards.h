#pragma once

#include "framework/mivo.h"

/// What a downloaded screen template may reach of the app. Templates come from the server, so the stored settings they
/// write are theirs alone, the cloud operations they send are listed by the app, and the resource paths they name stay
/// inside the folder that the component reads from.
namespace mivo::AFCTemplateGuards {

/// Comes before every stored-setting key that a template names, for reading and for writing.
inline constexpr std::string_view STORED_SETTING_PREFIX = "afc_";

std::string GetStoredSettingKey(std::string_view key);

/// Whether the app's extra settings list the operation among those that screens may send. Logs when it is not.
bool IsCloudOperationAllowed(std::string_view op);

/// Whether a path read from a template stays inside the folder it is joined to: not empty, relative, and with no
/// "..", "." or empty parts and no backslashes. Logs when it does not.
bool IsPathInsideFolder(std::string_view path);

}  // namespace mivo::AFCTemplateGuards
