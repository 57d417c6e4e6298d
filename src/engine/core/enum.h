#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares an enumeration that knows its names: `ENGINE_ENUM(Hand, None, Left = 4, Right);`.
/// A given value must be a plain decimal number. A variable of it may hold numbers that have no name.
#define ENGINE_ENUM(Name, ...)                                                               \
  enum class Name : int { __VA_ARGS__ };                                                     \
  [[maybe_unused]] constexpr std::string_view EnumDeclaration(Name) { return #__VA_ARGS__; } \
  static_assert(true)

/// The same inside a class.
#define ENGINE_NESTED_ENUM(Name, ...)                                                               \
  enum class Name : int { __VA_ARGS__ };                                                            \
  [[maybe_unused]] friend constexpr std::string_view EnumDeclaration(Name) { return #__VA_ARGS__; } \
  static_assert(true)

namespace engine {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumDeclaration(value); };

/// The names and numbers of one enumeration.
class EnumTable {
 public:
  struct Entry {
    std::string_view name;
    int number;
  };

  explicit EnumTable(std::string_view declaration);

  template <NamedEnum E>
  static const EnumTable& Of() {
    static const EnumTable table(EnumDeclaration(E{}));
    return table;
  }

  const std::vector<Entry>& GetEntries() const { return _entries; }
  std::string NameOf(int number) const;
  std::optional<int> NumberOf(std::string_view name, bool ignoreCase) const;

 private:
  std::vector<Entry> _entries;
};

/// The value's name, or its number when it has none. Formatting a value gives the same.
template <NamedEnum E>
std::string ToString(E value) {
  return EnumTable::Of<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false) {
  const std::optional<int> number = EnumTable::Of<E>().NumberOf(name, ignoreCase);
  return number ? std::optional(static_cast<E>(*number)) : std::nullopt;
}

/// In the order of the declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const EnumTable::Entry& entry : EnumTable::Of<E>().GetEntries()) values.push_back(static_cast<E>(entry.number));
  return values;
}

}  // namespace engine

template <engine::NamedEnum E>
struct fmt::formatter<E> {
  constexpr auto parse(format_parse_context& context) { return context.begin(); }
  auto format(E value, format_context& context) const {
    return fmt::format_to(context.out(), "{}", engine::ToString(value));
  }
};
