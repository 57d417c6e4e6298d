/*
 * Reads and writes the basic value types, one Codec for each, and holds the shared helpers for
 * enums, references and map keys. Vectors, rectangles and colours pass through ReadParts, which
 * takes a list by position or an object by member name, and are written back as named members. Bad
 * input ends in Fail on the reader it came from, and the code after such a call relies on its not
 * returning. Outside strict reading, a null leaves most values as they were.
 */
#include "engine/core/codecs.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/record.h"
#include "engine/core/strings.h"

namespace engine {

using detail::IsSkippedNull;

namespace {

// The pairs stand in the order of a list's items, so reordering them in a codec changes what
// existing lists mean.
template <class T>
using Parts = std::initializer_list<std::pair<std::string_view, T*>>;

/// Reads a vector or the like, of which a list must give at least the `required` first parts.
template <class T>
void ReadParts(const DataReader& data, size_t required, Parts<T> parts) {
  if (IsSkippedNull(data)) return;
  if (data.IsList()) {
    // Parts beyond the end of a short list keep their values. A Vector3 accepts 2 or 3 numbers,
    // and with 2 its z is untouched.
    if (data.GetSize() < required || data.GetSize() > parts.size()) {
      data.Fail(fmt::format("expected a list of {} numbers", parts.size()));
    }
    for (size_t i = 0; i < data.GetSize(); ++i) data[i].ReadInto(*parts.begin()[i].second);
    return;
  }
  if (!data.IsObject()) data.Fail(fmt::format("expected a list of {} numbers", parts.size()));
  data.ForEachMember([&](const std::string& name, const DataReader& value) {
    // Members may come in any order, and a part that is not named keeps its value. Unknown names
    // are passed over unless the source is strict.
    const auto part = std::ranges::find_if(parts, [&](const auto& candidate) { return candidate.first == name; });
    if (part != parts.end()) return value.ReadInto(*part->second);
    if (data.GetSource().strict) value.Fail("unknown member");
  });
}

template <class T>
void WriteParts(const DataWriter& out, std::initializer_list<std::pair<std::string_view, T>> parts) {
  for (const auto& [name, value] : parts) out.AddMember(name).Write(value);
}

// The two times must differ; the curve codec makes sure of it before it calls this.
float SlopeBetween(const Curve::Key& from, const Curve::Key& to) {
  return (to.value - from.value) / (to.time - from.time);
}

}  // namespace

Object* CloneMap::Find(ObjectId original) const {
  // A linear search by the original's id; null when no copy is recorded for it.
  const auto found = std::ranges::find(_copies, original, &std::pair<ObjectId, Object*>::first);
  return found == _copies.end() ? nullptr : found->second;
}

// In strict reading a null is not skipped but goes on to the typed read, like any other value.
bool detail::IsSkippedNull(const DataReader& data) { return data.IsNull() && !data.GetSource().strict; }

int detail::ReadEnum(const DataReader& data, const EnumTable& table) {
  // Anything but text is read as an integer and returned without a check against the table.
  if (!data.IsText()) return data.As<int>();
  if (const auto number = table.NumberOf(data.AsText(), false)) return *number;
  std::vector<std::string> names;
  for (const EnumTable::Entry& entry : table.GetEntries()) names.emplace_back(entry.name);
  data.Fail(fmt::format("\"{}\" is not one of {}", data.AsText(), Join(names, ", ")));
}

Object* detail::ReadRef(const DataReader& data, RefResolver::Accepts accepts, const std::type_info& wanted) {
  // Here null is a value of its own, an empty reference, in strict reading too.
  if (data.IsNull()) return nullptr;
  const std::string& path = data.AsText();
  const RefResolver* resolver = data.GetSource().resolver;
  if (!resolver) data.Fail("a reference cannot stand here");
  try {
    return &resolver->Resolve(path, accepts, wanted);
  } catch (const DataError& error) {
    // Raised again through this reader, so that the error belongs to the place where the reference
    // stands.
    data.Fail(error.what());
  }
}

void detail::ReadKey(const std::string& name, const DataReader& member, bool isText,
                     const std::function<void(const DataReader&)>& read) {
  // Member names are text even where the key is a number: "12" becomes the number 12, unless the
  // key type is text and must keep it as "12". A name that is no number stays text.
  const std::optional<int64_t> number = isText ? std::nullopt : ParseLong(name);
  const Json key = number ? Json(*number) : Json(name);
  // The key gets a source of its own, with the member's resolver so that references can be keys.
  // An error in it is raised again on the member below.
  const DataSource source{.file = "its name", .resolver = member.GetSource().resolver};
  try {
    read(DataReader(key, source));
  } catch (const DataError& error) {
    member.Fail(error.what());
  }
}

void detail::FailOnUnknownMember(const DataReader& data, std::span<const std::string_view> known) {
  data.ForEachMember([&](const std::string& name, const DataReader& value) {
    if (!Contains(known, name)) value.Fail("unknown member");
  });
}

void Codec<bool>::Read(const DataReader& data, bool& value) {
  if (!IsSkippedNull(data)) value = data.AsBool();
}
void Codec<bool>::Write(const DataWriter& out, const bool& value) { out.SetBool(value); }

void Codec<int>::Read(const DataReader& data, int& value) {
  if (IsSkippedNull(data)) return;
  // The integer is read as 64 bits and must be checked before the cast: 3000000000 would not fit
  // an int.
  if (!std::in_range<int>(data.AsInteger())) data.Fail("the number is too large");
  value = static_cast<int>(data.AsInteger());
}
void Codec<int>::Write(const DataWriter& out, const int& value) { out.SetInteger(value); }

void Codec<int64_t>::Read(const DataReader& data, int64_t& value) {
  if (!IsSkippedNull(data)) value = data.AsInteger();
}
void Codec<int64_t>::Write(const DataWriter& out, const int64_t& value) { out.SetInteger(value); }

void Codec<float>::Read(const DataReader& data, float& value) {
  if (IsSkippedNull(data)) return;
  const auto number = static_cast<float>(data.AsNumber());
  // A finite double can still exceed a float: 1e39 turns infinite in the cast and is refused,
  // before the value is touched.
  if (!std::isfinite(number)) data.Fail("the number is too large");
  value = number;
}
void Codec<float>::Write(const DataWriter& out, const float& value) { out.SetFloat(value); }

void Codec<double>::Read(const DataReader& data, double& value) {
  if (!IsSkippedNull(data)) value = data.AsNumber();
}
void Codec<double>::Write(const DataWriter& out, const double& value) { out.SetDouble(value); }

void Codec<std::string>::Read(const DataReader& data, std::string& value) {
  if (!IsSkippedNull(data)) value = data.AsText();
}
void Codec<std::string>::Write(const DataWriter& out, const std::string& value) { out.SetText(value); }

void Codec<Vector2>::Read(const DataReader& data, Vector2& v) { ReadParts<float>(data, 2, {{"x", &v.x}, {"y", &v.y}}); }
void Codec<Vector2>::Write(const DataWriter& out, const Vector2& v) {
  WriteParts<float>(out, {{"x", v.x}, {"y", v.y}});
}

void Codec<Vector2Int>::Read(const DataReader& data, Vector2Int& v) {
  ReadParts<int>(data, 2, {{"x", &v.x}, {"y", &v.y}});
}
void Codec<Vector2Int>::Write(const DataWriter& out, const Vector2Int& v) {
  WriteParts<int>(out, {{"x", v.x}, {"y", v.y}});
}

void Codec<Vector3>::Read(const DataReader& data, Vector3& v) {
  ReadParts<float>(data, 2, {{"x", &v.x}, {"y", &v.y}, {"z", &v.z}});
}
void Codec<Vector3>::Write(const DataWriter& out, const Vector3& v) {
  WriteParts<float>(out, {{"x", v.x}, {"y", v.y}, {"z", v.z}});
}

void Codec<Vector4>::Read(const DataReader& data, Vector4& v) {
  ReadParts<float>(data, 4, {{"x", &v.x}, {"y", &v.y}, {"z", &v.z}, {"w", &v.w}});
}
void Codec<Vector4>::Write(const DataWriter& out, const Vector4& v) {
  WriteParts<float>(out, {{"x", v.x}, {"y", v.y}, {"z", v.z}, {"w", v.w}});
}

void Codec<Rect>::Read(const DataReader& data, Rect& r) {
  ReadParts<float>(data, 4, {{"x", &r.x}, {"y", &r.y}, {"width", &r.width}, {"height", &r.height}});
}
void Codec<Rect>::Write(const DataWriter& out, const Rect& r) {
  WriteParts<float>(out, {{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}});
}

void Codec<Color>::Read(const DataReader& data, Color& c) {
  if (data.IsText()) {
    const std::optional<Color> parsed = Color::FromHex(data.AsText());
    if (!parsed) data.Fail("expected a colour such as \"#f2796b\"");
    c = *parsed;
    return;
  }
  // A list of three numbers means an opaque colour, whatever alpha was there before. An object
  // without "a" keeps the old alpha.
  if (data.IsList()) c.a = 1;
  ReadParts<float>(data, 3, {{"r", &c.r}, {"g", &c.g}, {"b", &c.b}, {"a", &c.a}});
}
void Codec<Color>::Write(const DataWriter& out, const Color& c) {
  WriteParts<float>(out, {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}});
}

void Codec<Curve>::Read(const DataReader& data, Curve& curve) {
  // The keys are built aside and moved in at the end, so a failure halfway leaves the curve as it
  // was.
  std::vector<Curve::Key> keys(data.GetSize());
  for (size_t i = 0; i < keys.size(); ++i) {
    Curve::Key& key = keys[i];
    ReadParts<float>(
        data[i], 2,
        {{"time", &key.time}, {"value", &key.value}, {"inSlope", &key.inSlope}, {"outSlope", &key.outSlope}});
    if (i == 0) continue;
    // Equal times are refused too, as the slope divides by their difference.
    if (key.time <= keys[i - 1].time) data[i].Fail("the times of a curve must rise");
    const float slope = SlopeBetween(keys[i - 1], key);
    // Keys of just time and value are joined by straight lines. For [0, 0], [2, 1], [3, 5] the
    // slopes are 0.5 and 4: the middle key gets 0.5 going in and, one round later, 4 going out. A
    // key of another size keeps the slopes it was read with, and the outer sides of the first and
    // last keys are not derived.
    if (data[i - 1].GetSize() == 2) keys[i - 1].outSlope = slope;
    if (data[i].GetSize() == 2) key.inSlope = slope;
  }
  curve.keys = std::move(keys);
}

}  // namespace engine
