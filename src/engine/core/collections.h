#pragma once

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

template <class Range, class T>
bool Contains(const Range& range, const T& value) {
  return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

/// -1 when it is absent.
template <class Range, class T>
int IndexOf(const Range& range, const T& value) {
  const auto found = std::find(std::begin(range), std::end(range), value);
  return found == std::end(range) ? -1 : static_cast<int>(found - std::begin(range));
}

/// The size as an int, to compare with the indices that game data holds.
template <class Range>
int Count(const Range& range) {
  return static_cast<int>(std::size(range));
}

template <class Range>
bool IsValidIndex(const Range& range, int index) {
  return index >= 0 && index < Count(range);
}

/// Removes the first such element, and tells whether there was one.
template <class List, class T>
bool RemoveFirst(List& list, const T& value) {
  const auto found = std::find(list.begin(), list.end(), value);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

/// Appends unless it is there already, and tells whether it did.
template <class List, class T>
bool AddUnique(List& list, const T& value) {
  if (Contains(list, value)) return false;
  list.push_back(value);
  return true;
}

namespace detail {

/// Entries in insertion order. Small ones are searched; larger ones get an index where the key can be hashed.
template <class Key, class Entry>
class OrderedEntries {
 public:
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }
  size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  void clear() {
    _entries.clear();
    _index.clear();
  }

  bool Contains(const Key& key) const { return Position(key) >= 0; }
  bool Remove(const Key& key) {
    const int position = Position(key);
    if (position < 0) return false;
    _entries.erase(_entries.begin() + position);
    _index.clear();
    return true;
  }
  template <class Predicate>
  void RemoveIf(Predicate predicate) {
    std::erase_if(_entries, predicate);
    _index.clear();
  }

  bool operator==(const OrderedEntries& other) const { return _entries == other._entries; }

 protected:
  int Position(const Key& key) const {
    if constexpr (kHashable) {
      if (_entries.size() > kSearchedSize) {
        for (size_t i = _index.size(); i < _entries.size(); ++i) _index.emplace(KeyOf(_entries[i]), i);
        const auto found = _index.find(key);
        return found == _index.end() ? -1 : static_cast<int>(found->second);
      }
    }
    for (size_t i = 0; i < _entries.size(); ++i) {
      if (KeyOf(_entries[i]) == key) return static_cast<int>(i);
    }
    return -1;
  }

  std::vector<Entry> _entries;

 private:
  static constexpr size_t kSearchedSize = 16;
  static constexpr bool kHashable = std::is_default_constructible_v<std::hash<Key>>;

  static const Key& KeyOf(const Entry& entry) {
    if constexpr (std::is_same_v<Key, Entry>) {
      return entry;
    } else {
      return entry.first;
    }
  }

  /// Covers the first `_index.size()` entries.
  mutable std::unordered_map<std::conditional_t<kHashable, Key, int>, size_t> _index;
};

}  // namespace detail

/// A set that is walked in insertion order. Walk a copy when the loop may change it.
template <class T>
class OrderedSet : public detail::OrderedEntries<T, T> {
 public:
  OrderedSet() = default;
  OrderedSet(std::initializer_list<T> values) : OrderedSet(values.begin(), values.end()) {}
  template <class Iterator>
  OrderedSet(Iterator first, Iterator last) {
    for (; first != last; ++first) Add(*first);
  }

  /// False when it was there already.
  bool Add(T value) {
    if (this->Contains(value)) return false;
    this->_entries.push_back(std::move(value));
    return true;
  }
  const std::vector<T>& Values() const { return this->_entries; }
};

/// A map that is walked in insertion order. Adding or removing moves its values, as in a vector.
template <class Key, class Value>
class OrderedMap : public detail::OrderedEntries<Key, std::pair<Key, Value>> {
  using Base = detail::OrderedEntries<Key, std::pair<Key, Value>>;

 public:
  OrderedMap() = default;
  OrderedMap(std::initializer_list<std::pair<Key, Value>> entries) {
    for (const auto& [key, value] : entries) (*this)[key] = value;
  }

  using Base::begin;
  using Base::end;
  auto begin() { return this->_entries.begin(); }
  auto end() { return this->_entries.end(); }

  /// Null when the key is absent.
  const Value* Find(const Key& key) const {
    const int position = this->Position(key);
    return position < 0 ? nullptr : &this->_entries[position].second;
  }
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

  Value GetOr(const Key& key, Value fallback = {}) const {
    const Value* value = Find(key);
    return value ? *value : std::move(fallback);
  }
  const Value& At(const Key& key) const {
    if (const Value* value = Find(key)) return *value;
    throw std::out_of_range("the map has no such key");
  }

  /// False, and nothing changes, when the key was there already.
  bool Add(Key key, Value value) {
    if (this->Contains(key)) return false;
    this->_entries.emplace_back(std::move(key), std::move(value));
    return true;
  }
  Value& operator[](const Key& key) {
    if (Value* value = Find(key)) return *value;
    return this->_entries.emplace_back(key, Value()).second;
  }
};

/// Takes the value out of the list under the key, and the key out of the map once that list is empty.
template <class Key, class T, class U>
void RemoveFromGroup(OrderedMap<Key, std::vector<T>>& groups, const Key& key, const U& value) {
  std::vector<T>* group = groups.Find(key);
  if (!group) return;
  RemoveFirst(*group, value);
  if (group->empty()) groups.Remove(key);
}

}  // namespace engine
