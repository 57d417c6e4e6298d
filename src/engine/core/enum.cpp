/*
 * Turns the text of an enumeration's declaration into pairs of name and number, and looks them up
 * in either direction. The names are views into that text, which must outlive the table. Lookups
 * follow the declaration, so the first match wins where numbers repeat.
 */
#include "engine/core/enum.h"

#include <stdexcept>

#include "engine/core/strings.h"

namespace engine {

EnumTable::EnumTable(std::string_view declaration) {
  int number = 0;
  while (!declaration.empty()) {
    const std::string_view item = declaration.substr(0, declaration.find(','));
    // The last item has no comma after it, so the step is capped at what is left.
    declaration.remove_prefix(std::min(item.size() + 1, declaration.size()));

    const size_t equals = item.find('=');
    if (equals != item.npos) {
      const std::optional<int> given = ParseInt(item.substr(equals + 1));
      if (!given) throw std::logic_error(fmt::format("the value in \"{}\" must be a decimal number", item));
      number = *given;
    }
    const std::string_view name = Trim(item.substr(0, equals));
    // A trailing comma leaves an empty name, which is skipped. "None, Left = 4, Right" gives 0, 4
    // and 5.
    if (!name.empty()) _entries.push_back({name, number++});
  }
}

std::string EnumTable::NameOf(int number) const {
  for (const Entry& entry : _entries) {
    if (entry.number == number) return std::string(entry.name);
  }
  return std::to_string(number);
}

std::optional<int> EnumTable::NumberOf(std::string_view name, bool ignoreCase) const {
  for (const Entry& entry : _entries) {
    if (ignoreCase ? EqualsIgnoreCase(entry.name, name) : entry.name == name) return entry.number;
  }
  return std::nullopt;
}

}  // namespace engine
