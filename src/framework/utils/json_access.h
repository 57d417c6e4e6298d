#pragma once

#include "engine/core/strings.h"
#include "framework/mivo.h"

/// Forgiving access to untyped JSON, such as a server's reply. A failure is logged and gives the type's default.
namespace mivo::Utils {

using JsonPath = std::initializer_list<std::string_view>;

/// Reads a decimal point or a decimal comma, whatever the locale: some devices stored the latter.
std::optional<float> ParseStoredFloat(std::string_view text);

namespace detail {
void LogWrongType(const std::type_info& wanted, const DataReader& value);
std::optional<DataReader> FindJsonValue(const DataReader& dictionary, bool logErrorIfFailure, JsonPath keys);
bool IsJsonList(const DataReader& list);
std::optional<DataDocument> ParseJsonList(std::string_view text);
}  // namespace detail

/// Numbers are also read from texts, and anything has a text.
template <class T>
T CastValueFromJson(const DataReader& value) {
  try {
    return value.As<T>();
  } catch (const DataError&) {
    detail::LogWrongType(typeid(T), value);
    return {};
  }
}
template <>
int CastValueFromJson(const DataReader& value);
template <>
int64_t CastValueFromJson(const DataReader& value);
template <>
float CastValueFromJson(const DataReader& value);
template <>
double CastValueFromJson(const DataReader& value);
template <>
std::string CastValueFromJson(const DataReader& value);

/// Follows the keys through nested objects. Ask for a `DataReader` to get a list or an object as it is.
template <class T>
std::optional<T> TryGetValueFromJsonDictionary(const DataReader& dictionary, bool logErrorIfFailure, JsonPath keys) {
  const std::optional<DataReader> value = detail::FindJsonValue(dictionary, logErrorIfFailure, keys);
  if constexpr (std::same_as<T, DataReader>) {
    return value;
  } else {
    return value ? std::optional(CastValueFromJson<T>(*value)) : std::nullopt;
  }
}

template <class T>
T GetValueFromJsonDictionary(const DataReader& dictionary, JsonPath keys) {
  return TryGetValueFromJsonDictionary<T>(dictionary, true, keys).value_or(T{});
}

template <class T>
std::vector<T> GetListFromJsonList(const DataReader& list) {
  std::vector<T> values;
  if (!detail::IsJsonList(list)) return values;
  for (size_t i = 0; i < list.GetSize(); ++i) values.push_back(CastValueFromJson<T>(list[i]));
  return values;
}

template <class T>
std::vector<T> GetListFromString(std::string_view text) {
  const std::optional<DataDocument> document = detail::ParseJsonList(text);
  return document ? GetListFromJsonList<T>(document->GetRoot()) : std::vector<T>();
}

/// Takes a name in any letter case, or a number.
template <NamedEnum E>
std::optional<E> TryGetEnumFromString(std::string_view text) {
  if (const std::optional<int> number = ParseInt(text)) return static_cast<E>(*number);
  return ParseEnum<E>(Trim(text), /*ignoreCase=*/true);
}

template <NamedEnum E>
E GetEnumFromString(std::string_view text, E defaultValue) {
  return TryGetEnumFromString<E>(text).value_or(defaultValue);
}

}  // namespace mivo::Utils
