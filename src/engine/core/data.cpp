/*
 * Reads and fills JSON trees through light handles, and turns a wrong kind or a missing member
 * into an error that says where it happened. A document owns the tree and the source record;
 * readers hold plain pointers to both, and child readers pass the same source on. No path is
 * tracked while reading: a failure searches from the root for the address of the offending value.
 * Writers point into the tree they fill, so growing a list or an object can invalidate earlier
 * ones.
 */
#include "engine/core/data.h"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/collections.h"

namespace engine {

namespace {

/// An element of a list goes by its "name" where it has one, which is how people find it in the file.
std::string LabelOfElement(const Json& element, size_t index) {
  // On an element that is not an object, find gives the end, so the index becomes the label.
  const auto name = element.find("name");
  return fmt::format("[{}]",
                     name != element.end() && name->is_string() ? name->get<std::string>() : std::to_string(index));
}

/// The way from `from` down to `target`. Only errors pay for this search.
std::optional<std::string> FindPlace(const Json& from, const Json* target) {
  // Compares addresses, not contents, so an equal value elsewhere is not mistaken for the target.
  if (&from == target) return "";
  if (!from.is_structured()) return std::nullopt;
  size_t index = 0;
  for (auto it = from.begin(); it != from.end(); ++it, ++index) {
    if (const auto rest = FindPlace(*it, target)) {
      // For "hp" in the element named "orc" of the list "units" the parts join to
      // ".units[orc].hp"; Fail drops the leading dot.
      return (from.is_array() ? LabelOfElement(*it, index) : "." + it.key()) + *rest;
    }
  }
  return std::nullopt;
}

}  // namespace

bool DataReader::IsNull() const { return _value->is_null(); }
bool DataReader::IsBool() const { return _value->is_boolean(); }
bool DataReader::IsNumber() const { return _value->is_number(); }
bool DataReader::IsInteger() const { return _value->is_number_integer(); }
bool DataReader::IsText() const { return _value->is_string(); }
bool DataReader::IsList() const { return _value->is_array(); }
bool DataReader::IsObject() const { return _value->is_object(); }

bool DataReader::AsBool() const {
  if (!IsBool()) FailKind("true or false");
  return _value->get<bool>();
}

int64_t DataReader::AsInteger() const {
  if (!IsInteger()) FailKind("a whole number");
  // The parser keeps whole numbers without a minus as unsigned, and one above INT64_MAX would not
  // survive the conversion below.
  if (_value->is_number_unsigned() && _value->get<uint64_t>() > INT64_MAX) Fail("the number is too large");
  return _value->get<int64_t>();
}

double DataReader::AsNumber() const {
  if (!IsNumber()) FailKind("a number");
  return _value->get<double>();
}

const std::string& DataReader::AsText() const {
  if (!IsText()) FailKind("a text");
  return _value->get_ref<const std::string&>();
}

size_t DataReader::GetSize() const {
  if (!IsList()) FailKind("a list");
  return _value->size();
}

DataReader DataReader::operator[](size_t index) const {
  // GetSize has already rejected anything but a list. Index 2 in a list of two reports "at least
  // 3".
  if (index >= GetSize()) Fail(fmt::format("expected a list of at least {}", index + 1));
  return {(*_value)[index], *_source};
}

std::optional<DataReader> DataReader::Find(std::string_view member) const {
  if (!IsObject()) FailKind("an object");
  // A linear walk over the stored members; if a name occurs twice, the first one wins.
  for (const auto& [name, value] : _value->get_ref<const Json::object_t&>()) {
    if (name == member) return DataReader(value, *_source);
  }
  return std::nullopt;
}

DataReader DataReader::operator[](std::string_view member) const {
  const auto found = Find(member);
  if (!found) Fail(fmt::format("\"{}\" is missing", member));
  return *found;
}

void DataReader::ForEachMember(const std::function<void(const std::string&, const DataReader&)>& visit) const {
  if (!IsObject()) FailKind("an object");
  for (const auto& [name, value] : _value->get_ref<const Json::object_t&>()) visit(name, {value, *_source});
}

void DataReader::AllowOnly(std::initializer_list<std::string_view> members) const {
  ForEachMember([&](const std::string& name, const DataReader& value) {
    // Fails on the member's own value, so that the place in the error ends with the unknown name.
    if (!Contains(members, name)) value.Fail("unknown member");
  });
}

void DataReader::Fail(std::string_view reason) const {
  // A value outside the root's tree is not found, and the error then names the file without a
  // place.
  std::string place = _source->root ? FindPlace(*_source->root, _value).value_or("") : "";
  if (place.starts_with('.')) place.erase(0, 1);
  throw DataError(fmt::format("{}: {}{}{}", _source->file, place, place.empty() ? "" : ": ", reason));
}

void DataReader::FailKind(std::string_view expected) const {
  constexpr size_t kShownLength = 40;
  Fail(fmt::format("expected {}, not {}", expected, WriteJson(*_value).substr(0, kShownLength)));
}

DataDocument::DataDocument(std::shared_ptr<Json> json, DataSource source)
    : _json(std::move(json)), _source(std::make_shared<DataSource>(std::move(source))) {
  // Tree and source both live on the heap, so this pointer and those in readers hold when the
  // document is moved. Copies share both, including a resolver set on one of them.
  _source->root = _json.get();
}

DataDocument DataDocument::FromFile(std::string_view text, std::string file) {
  // Parsed first, because the next line moves the file name away.
  auto json = ParseJsonFile(text, file);
  return {std::move(json), {.file = std::move(file)}};
}

DataDocument DataDocument::FromText(std::string_view text) {
  return {ParseJson(text), {.file = "JSON", .strict = false}};
}

void DataWriter::SetNull() const { *_value = nullptr; }
void DataWriter::SetBool(bool value) const { *_value = value; }
void DataWriter::SetInteger(int64_t value) const { *_value = value; }
void DataWriter::SetDouble(double value) const { *_value = value; }
void DataWriter::SetText(std::string_view value) const { *_value = value; }
void DataWriter::SetList() const { *_value = Json::array(); }
void DataWriter::SetObject() const { *_value = Json::object(); }

void DataWriter::SetFloat(float value) const {
  // By way of its shortest text, or 0.1f would be written as 0.10000000149011612.
  std::array<char, 32> text;
  const char* end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
  double shortest = value;
  std::from_chars(text.data(), end, shortest);
  SetDouble(shortest);
}

// A null turns into a list on its first element.
DataWriter DataWriter::AddElement() const { return DataWriter(_value->emplace_back()); }

DataWriter DataWriter::AddMember(std::string_view name) const {
  if (!_value->is_object()) SetObject();
  auto& members = _value->get_ref<Json::object_t&>();
  // The names are const, so a vector that grows by itself would copy every value.
  if (members.size() == members.capacity()) {
    constexpr size_t kFirstCapacity = 8;
    Json::object_t larger;
    // Room goes from 8 to 16 to 32 members. With a slot free, the append at the end does not
    // reallocate.
    larger.reserve(std::max(members.size() * 2, kFirstCapacity));
    for (auto& [key, value] : members) larger.emplace_back(key, std::move(value));
    members.swap(larger);
  }
  // Nothing checks for a duplicate name: a second entry would be stored, yet a reader's Find would
  // return the first.
  return DataWriter(members.emplace_back(std::string(name), nullptr).second);
}

}  // namespace engine
