#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/codecs.h"
#include "engine/core/for_each.h"

/// Makes a plain struct readable from data and writable to it. One line in its public part, naming the members (also
/// inherited ones) in the order in which they are written:
///
///     struct LampPD {
///       bool isOn = false;
///       ENGINE_RECORD(LampPD, isOn);
///     };
///
/// Public `OnBeforeSerialize()` and `OnAfterDeserialize()` are called if it has them.
#define ENGINE_RECORD(Name, ...)                                                            \
  template <class Self, class Visitor>                                                      \
  static void VisitMembers([[maybe_unused]] Self& self, [[maybe_unused]] Visitor&& visit) { \
    ENGINE_FOR_EACH(ENGINE_VISIT_MEMBER, __VA_ARGS__)                                       \
  }                                                                                         \
  static constexpr std::string_view kRecordName = #Name

/// The same for a record whose members follow those of a base record.
#define ENGINE_DERIVED_RECORD(Name, Base, ...)            \
  template <class Self, class Visitor>                    \
  static void VisitMembers(Self& self, Visitor&& visit) { \
    Base::VisitMembers(self, visit);                      \
    ENGINE_FOR_EACH(ENGINE_VISIT_MEMBER, __VA_ARGS__)     \
  }                                                       \
  static constexpr std::string_view kRecordName = #Name

#define ENGINE_VISIT_MEMBER(member) visit(#member, self.member);

namespace engine {

template <class T>
concept Record = requires { T::kRecordName; };

namespace detail {
void FailOnUnknownMember(const DataReader& data, std::span<const std::string_view> known);
}

/// Absent members keep their values.
template <Record T>
struct Codec<T> {
  static void Read(const DataReader& data, T& record) {
    if (detail::IsSkippedNull(data)) return;
    std::vector<std::string_view> known;
    const bool strict = data.GetSource().strict;
    T::VisitMembers(record, [&](std::string_view name, auto& member) {
      if (strict) known.push_back(name);
      if (const auto found = data.Find(name)) found->ReadInto(member);
    });
    if (strict) detail::FailOnUnknownMember(data, known);
    if constexpr (requires { record.OnAfterDeserialize(); }) record.OnAfterDeserialize();
  }

  static void Write(const DataWriter& out, const T& record) {
    if constexpr (requires(T copy) { copy.OnBeforeSerialize(); }) {
      T copy = record;
      copy.OnBeforeSerialize();
      WriteMembers(out, copy);
    } else {
      WriteMembers(out, record);
    }
  }

  static void Remap(T& record, const CloneMap& map) {
    T::VisitMembers(record, [&](std::string_view, auto& member) { RemapValue(member, map); });
  }

 private:
  static void WriteMembers(const DataWriter& out, const T& record) {
    out.SetObject();
    T::VisitMembers(record, [&](std::string_view name, const auto& member) { out.AddMember(name).Write(member); });
  }
};

/// A record that may be absent. A clone gets a copy of its own.
template <Record T>
struct Codec<Shared<T>> {
  static void Read(const DataReader& data, Shared<T>& record) {
    record = data.IsNull() ? nullptr : MakeShared<T>(data.As<T>());
  }
  static void Write(const DataWriter& out, const Shared<T>& record) { record ? out.Write(*record) : out.SetNull(); }
  static void Remap(Shared<T>& record, const CloneMap& map) {
    if (!record) return;
    record = MakeShared<T>(*record);
    RemapValue(*record, map);
  }
};

/// The compact JSON text of a record, or of any other value that has a codec.
template <class T>
std::string ToJson(const T& value) {
  const auto json = NewJson();
  DataWriter(*json).Write(value);
  return WriteJson(*json);
}

/// Missing members keep their defaults and unknown ones are ignored. Throws `DataError` for anything else.
template <class T>
T FromJson(std::string_view text) {
  return DataDocument::FromText(text).GetRoot().As<T>();
}

template <class T>
std::optional<T> TryFromJson(std::string_view text) {
  try {
    return FromJson<T>(text);
  } catch (const DataError&) {
    return std::nullopt;
  }
}

}  // namespace engine
