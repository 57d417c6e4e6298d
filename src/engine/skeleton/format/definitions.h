#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/data.h"
#include "engine/skeleton/format/sides.h"

namespace engine {

/// One named entry of a rig file. An entry that stands for several gives one of these for each.
struct Definition {
  std::string name;
  DataReader data;
  Side side = Side::Only;
  /// For a skin, what takes the place of "{}". For an animation, the one that it plays in the pose `data`.
  std::string variant = {};
};

/// The definitions of one section, from all files. Each is read when it is first asked for, so that they may refer to
/// one another in any order.
template <class T>
class Definitions {
 public:
  Definitions(std::string kind, std::function<T(const Definition&)> read)
      : _kind(std::move(kind)), _read(std::move(read)) {}

  void Add(const Definition& definition) {
    const auto [entry, isNew] = _entries.try_emplace(definition.name, Entry{definition});
    if (!isNew) {
      definition.data.Fail(fmt::format("the {} \"{}\" is already defined in {}", _kind, definition.name,
                                       entry->second.definition.data.GetSource().file));
    }
    _names.push_back(definition.name);
  }

  /// A mistake in the reference is reported at `user`.
  const T& Get(const std::string& name, const DataReader& user) {
    const auto found = _entries.find(name);
    if (found == _entries.end()) user.Fail(fmt::format("no {} \"{}\"", _kind, name));
    Entry& entry = found->second;
    if (!entry.value) {
      if (entry.isBeingRead) user.Fail(fmt::format("the {} \"{}\" depends on itself", _kind, name));
      entry.isBeingRead = true;
      entry.value = _read(entry.definition);
    }
    return *entry.value;
  }

  /// In the order written.
  std::vector<T> ReadAll() {
    std::vector<T> values;
    for (const std::string& name : _names) values.push_back(Get(name, _entries.at(name).definition.data));
    return values;
  }

 private:
  struct Entry {
    Definition definition;
    std::optional<T> value = {};
    bool isBeingRead = false;
  };

  std::string _kind;
  std::function<T(const Definition&)> _read;
  std::map<std::string, Entry> _entries;
  std::vector<std::string> _names;
};

}  // namespace engine
