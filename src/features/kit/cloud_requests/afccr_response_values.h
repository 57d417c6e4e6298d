#pragma once

#include "framework/mivo.h"

namespace mivo {

/// Reads a value out of the data of a stored cloud reply, by a path of keys through nested objects. A missing key, a
/// step that is not an object, or a null value gives none, and is logged unless asked not to.
namespace AFCCRResponseValues {

const Json* Find(const Json& data, const std::vector<std::string>& path, bool logErrorIfFailure = true);
/// Text as it stands; any other value in its JSON form.
std::optional<std::string> GetText(const Json& data, const std::vector<std::string>& path);
std::optional<int> GetInt(const Json& data, const std::vector<std::string>& path);
std::optional<float> GetFloat(const Json& data, const std::vector<std::string>& path);

/// The data stored under the response key; none, with a log, when there is none.
std::shared_ptr<const Json> GetData(std::string_view cloudResponseKey);

}  // namespace AFCCRResponseValues

}  // namespace mivo
