/*
 * Works on text byte by byte: cutting, joining, replacing, changing ASCII case, parsing numbers
 * and shortening class names. The parsers share one template, which returns nothing on bad input
 * instead of throwing. Trim returns a view into its argument, so that text must outlive the
 * result, while the other functions that return text build new strings.
 */
#include "engine/core/strings.h"

#include <cxxabi.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <memory>

namespace engine {

namespace {

// Bytes of multi-byte UTF-8 characters lie outside both letter ranges, so they pass through
// unchanged.
char LowerOf(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char UpperOf(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string MapLetters(std::string_view text, char (*map)(char)) {
  std::string mapped(text);
  std::ranges::transform(mapped, mapped.begin(), map);
  return mapped;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trim(text);
  // from_chars accepts a minus but no plus, so one plus is dropped here. "+-5" keeps its plus and
  // therefore fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "12px" leaves text over and 3000000000 does not fit an int, so both give nothing.
  return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  // The rest after the last separator counts even when empty: "a," gives "a" and "", and empty
  // text gives one empty piece.
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
  std::string joined;
  for (size_t i = 0; i < pieces.size(); ++i) joined.append(i > 0 ? separator : "").append(pieces[i]);
  return joined;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\f\v";
  const size_t first = text.find_first_not_of(kBlanks);
  // For "  ab " the first is 2 and the last 3, so the length is 2. Text of blanks alone gives an
  // empty view.
  return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string replaced;
  // An empty `from` would match at 0 forever, so it leaves the text as it is. The search goes on
  // behind each match and never sees inserted text: "aaa" with "aa" turned into "b" gives "ba".
  for (size_t at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
    replaced.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return replaced.append(text);
}

std::string ToLower(std::string_view text) { return MapLetters(text, LowerOf); }
std::string ToUpper(std::string_view text) { return MapLetters(text, UpperOf); }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, LowerOf, LowerOf); }

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<int64_t> ParseLong(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::string ClassName(const std::type_info& type) {
  // The demangled name is allocated with malloc, hence free. It is null on failure, and the raw
  // name is used.
  const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
  const std::string_view name = demangled ? demangled.get() : type.name();
  // Looks only before the first '<', so engine::Box<engine::Lamp> becomes Box<engine::Lamp> and is
  // not cut inside its argument.
  const size_t scope = name.substr(0, name.find('<')).rfind("::");
  return std::string(scope == name.npos ? name : name.substr(scope + 2));
}

}  // namespace engine
