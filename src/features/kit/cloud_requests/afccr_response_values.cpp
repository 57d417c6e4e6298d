/*
 * Walks the nested objects of a cloud reply by a list of keys and converts what it finds. The
 * typed getters go through Cast, which relies on Find for the walk and its error logs; GetData
 * fetches the reply itself from the request handler's map.
 */
#include "features/kit/cloud_requests/afccr_response_values.h"

#include <nlohmann/json.hpp>

#include "features/kit/cloud_requests/afccr_cloud_request_handler.h"
#include "framework/utils/json_access.h"
#include "framework/utils/logging.h"

namespace mivo {

namespace {

template <class T>
std::optional<T> Cast(const Json& data, const std::vector<std::string>& path) {
  const Json* value = AFCCRResponseValues::Find(data, path);
  if (!value) return std::nullopt;
  const DataSource source{.file = "cloud reply", .strict = false, .root = &data};
  return Utils::CastValueFromJson<T>(DataReader(*value, source));
}

}  // namespace

// Returns a pointer into `data`, so it is valid only while the caller keeps that data alive. With
// path {"offer", "price"} and {"offer": {"price": 5}}, the first step moves to the inner object
// and the second to 5. An empty path gives null without a log.
const Json* AFCCRResponseValues::Find(const Json& data, const std::vector<std::string>& path, bool logErrorIfFailure) {
  const auto fail = [&](std::string_view reason, std::string_view key) -> const Json* {
    if (logErrorIfFailure) Utils::SystemLogError(fmt::format("{} key[{}]", reason, key));
    return nullptr;
  };
  const Json* value = &data;
  for (size_t i = 0; i < path.size(); ++i) {
    const bool isLast = i + 1 == path.size();
    // Names the key whose value is not an object: for path {"a", "b"} in {"a": 3} it logs "a". At
    // the root there is no earlier key, so the first one is named.
    if (!value->is_object()) return fail("object is not Dictionary<string, object>!", i ? path[i - 1] : path[i]);
    const auto found = value->find(path[i]);
    if (found == value->end()) return fail(isLast ? "No value found for" : "No key found!", path[i]);
    value = &*found;
    if (value->is_null()) return fail("value is null for", path[i]);
  }
  return path.empty() ? nullptr : value;
}

std::optional<std::string> AFCCRResponseValues::GetText(const Json& data, const std::vector<std::string>& path) {
  return Cast<std::string>(data, path);
}

std::optional<int> AFCCRResponseValues::GetInt(const Json& data, const std::vector<std::string>& path) {
  return Cast<int>(data, path);
}

std::optional<float> AFCCRResponseValues::GetFloat(const Json& data, const std::vector<std::string>& path) {
  return Cast<float>(data, path);
}

// The shared pointer keeps the data alive for the caller even if the handler's teardown removes
// the entry meanwhile.
std::shared_ptr<const Json> AFCCRResponseValues::GetData(std::string_view cloudResponseKey) {
  std::shared_ptr<const Json> data;
  if (!AFCCRCloudRequestHandler::TryGetResponseData(cloudResponseKey, data)) {
    Utils::SystemLogError(fmt::format("No data found for key _cloudRequestKey[{}]!", cloudResponseKey));
  }
  return data;
}

}  // namespace mivo
