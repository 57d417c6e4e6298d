#include "framework/utils/json_access.h"

#include "framework/utils/logging.h"

namespace mivo {

namespace {

template <class T>
T ParsedOrZero(std::optional<T> parsed, std::string_view text) {
  const std::string_view kind = std::is_integral_v<T> ? "int" : "float";
  if (!parsed) Utils::SystemLogError(fmt::format("Cant parse to {} stringValue[{}]", kind, text));
  return parsed.value_or(0);
}

/// The text of a value that should be a whole number, in which 3.0 is as good as 3.
std::string WholeNumberText(const DataReader& value) {
  std::string text = Utils::CastValueFromJson<std::string>(value);
  if (value.IsNumber() && text.ends_with(".0")) text.resize(text.size() - 2);
  return text;
}

std::string_view KindOf(const DataReader& value) {
  if (value.IsObject()) return "object";
  if (value.IsList()) return "list";
  if (value.IsText()) return "text";
  if (value.IsNumber()) return "number";
  return value.IsBool() ? "flag" : "null";
}

}  // namespace

std::optional<float> Utils::ParseStoredFloat(std::string_view text) { return ParseFloat(ReplaceAll(text, ",", ".")); }

template <>
std::string Utils::CastValueFromJson(const DataReader& value) {
  if (value.IsNull()) return "";
  return value.IsText() ? value.AsText() : WriteJson(value.GetJson());
}

template <>
int Utils::CastValueFromJson(const DataReader& value) {
  const std::string text = WholeNumberText(value);
  return ParsedOrZero(ParseInt(text), text);
}

template <>
int64_t Utils::CastValueFromJson(const DataReader& value) {
  const std::string text = WholeNumberText(value);
  return ParsedOrZero(ParseLong(text), text);
}

template <>
float Utils::CastValueFromJson(const DataReader& value) {
  const auto text = CastValueFromJson<std::string>(value);
  return ParsedOrZero(ParseStoredFloat(text), text);
}

template <>
double Utils::CastValueFromJson(const DataReader& value) {
  const auto text = CastValueFromJson<std::string>(value);
  return ParsedOrZero(ParseDouble(text), text);
}

void Utils::detail::LogWrongType(const std::type_info& wanted, const DataReader& value) {
  SystemLogError(fmt::format("Wrong type! T[{}] and got type {}", ClassName(wanted), KindOf(value)));
}

std::optional<DataReader> Utils::detail::FindJsonValue(const DataReader& dictionary, bool logErrorIfFailure,
                                                       JsonPath keys) {
  if (!dictionary.IsObject()) {
    SystemLogError("dictionary is null!");
    return std::nullopt;
  }
  const auto fail = [&](std::string_view reason, std::string_view key) {
    if (logErrorIfFailure) SystemLogError(fmt::format("{} key[{}]", reason, key));
    return std::nullopt;
  };

  std::optional<DataReader> value;
  for (const std::string_view& key : keys) {
    const bool isLast = &key == std::prev(keys.end());
    value = value.value_or(dictionary).Find(key);
    if (!value) return fail(isLast ? "No value found for" : "No key found!", key);
    if (isLast && value->IsNull()) return fail("value is null for", key);
    if (!isLast && !value->IsObject()) return fail("object is not Dictionary<string, object>!", key);
  }
  return value;
}

bool Utils::detail::IsJsonList(const DataReader& list) {
  if (!list.IsList()) SystemLogError("list is null!");
  return list.IsList();
}

std::optional<DataDocument> Utils::detail::ParseJsonList(std::string_view text) {
  if (text.empty()) {
    SystemLogError("stringToParse is null or empty!");
    return std::nullopt;
  }
  constexpr std::string_view kNoList = "result not an of List<object> type!";
  try {
    DataDocument document = DataDocument::FromText(text);
    if (document.GetRoot().IsList()) return document;
    SystemLogError(kNoList);
  } catch (const DataError& error) {
    SystemLogException(kNoList, error);
  }
  return std::nullopt;
}

}  // namespace mivo
