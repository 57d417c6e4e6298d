#pragma once

#include <array>
#include <concepts>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/collections.h"
#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/data.h"
#include "engine/core/enum.h"
#include "engine/core/geometry.h"
#include "engine/core/shared.h"

// What can be a setting or a record's member. To add a type, specialise `Codec` with `Read`, with `Write` if it is
// ever saved, and with `Remap` if it holds references that cloning must redirect.
namespace engine {

/// Tells, during a clone, which copy stands for which original.
class CloneMap {
 public:
  void Add(const Object& original, Object& copy) { _copies.emplace_back(original.GetId(), &copy); }
  /// Null for an object outside what is being cloned.
  Object* Find(ObjectId original) const;

 private:
  std::vector<std::pair<ObjectId, Object*>> _copies;
};

template <class T>
void RemapValue(T& value, const CloneMap& map) {
  if constexpr (requires { Codec<T>::Remap(value, map); }) Codec<T>::Remap(value, map);
}

#define ENGINE_DECLARE_CODEC(T)                               \
  template <>                                                 \
  struct Codec<T> {                                           \
    static void Read(const DataReader& data, T& value);       \
    static void Write(const DataWriter& out, const T& value); \
  }

ENGINE_DECLARE_CODEC(bool);
ENGINE_DECLARE_CODEC(int);
ENGINE_DECLARE_CODEC(int64_t);
ENGINE_DECLARE_CODEC(float);
ENGINE_DECLARE_CODEC(double);
ENGINE_DECLARE_CODEC(std::string);
// These read from a list, such as [x, y], or from an object, such as {"x": 0, "y": 0}, and are written as an object.
ENGINE_DECLARE_CODEC(Vector2);
ENGINE_DECLARE_CODEC(Vector2Int);
ENGINE_DECLARE_CODEC(Vector3);
ENGINE_DECLARE_CODEC(Vector4);
ENGINE_DECLARE_CODEC(Rect);
// Also reads "#rrggbb" and the like.
ENGINE_DECLARE_CODEC(Color);

template <>
struct Codec<Curve> {
  static void Read(const DataReader& data, Curve& value);
};

namespace detail {
int ReadEnum(const DataReader& data, const EnumTable& table);
/// True for a null in a save or a reply, which leaves the value as it was.
bool IsSkippedNull(const DataReader& data);
Object* ReadRef(const DataReader& data, RefResolver::Accepts accepts, const std::type_info& wanted);
/// Reads the name of an object's member as a key: as a number where it looks like one and the key is no text.
void ReadKey(const std::string& name, const DataReader& member, bool isText,
             const std::function<void(const DataReader&)>& read);
}  // namespace detail

/// Reads a name or a number, and is written as a number.
template <NamedEnum E>
struct Codec<E> {
  static void Read(const DataReader& data, E& value) {
    if (!detail::IsSkippedNull(data)) value = static_cast<E>(detail::ReadEnum(data, EnumTable::Of<E>()));
  }
  static void Write(const DataWriter& out, E value) { out.SetInteger(static_cast<int>(value)); }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(const DataReader& data, std::optional<T>& value) {
    if (data.IsNull()) return value.reset();
    if (!value) value = T{};
    data.ReadInto(*value);
  }
  static void Write(const DataWriter& out, const std::optional<T>& value) { value ? out.Write(*value) : out.SetNull(); }
  static void Remap(std::optional<T>& value, const CloneMap& map) {
    if (value) RemapValue(*value, map);
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(const DataReader& data, std::vector<T>& list) {
    if (detail::IsSkippedNull(data)) return;
    const size_t size = data.GetSize();
    list.clear();
    for (size_t i = 0; i < size; ++i) list.push_back(data[i].As<T>());
  }
  static void Write(const DataWriter& out, const std::vector<T>& list) {
    out.SetList();
    for (const T& element : list) out.AddElement().Write(element);
  }
  static void Remap(std::vector<T>& list, const CloneMap& map) {
    if constexpr (std::is_class_v<T>) {
      for (T& element : list) RemapValue(element, map);
    }
  }
};

template <class T>
struct Codec<OrderedSet<T>> {
  static void Read(const DataReader& data, OrderedSet<T>& set) {
    const auto list = data.As<std::vector<T>>();
    set = OrderedSet<T>(list.begin(), list.end());
  }
  static void Write(const DataWriter& out, const OrderedSet<T>& set) { out.Write(set.Values()); }
  static void Remap(OrderedSet<T>& set, const CloneMap& map) {
    std::vector<T> list = set.Values();
    RemapValue(list, map);
    set = OrderedSet<T>(list.begin(), list.end());
  }
};

/// An object; or, which also serves keys that are records, a list of `[key, value]`.
template <class Key, class Value>
struct Codec<OrderedMap<Key, Value>> {
  static constexpr bool kTextKey = std::same_as<Key, std::string>;
  static constexpr bool kPlainKey = kTextKey || std::is_integral_v<Key> || NamedEnum<Key>;

  static void Read(const DataReader& data, OrderedMap<Key, Value>& map) {
    if (detail::IsSkippedNull(data)) return;
    map.clear();
    if (data.IsList()) {
      for (size_t i = 0; i < data.GetSize(); ++i) data[i][1].ReadInto(map[data[i][0].As<Key>()]);
      return;
    }
    data.ForEachMember([&](const std::string& name, const DataReader& member) {
      Key key{};
      detail::ReadKey(name, member, kTextKey, [&](const DataReader& text) { text.ReadInto(key); });
      member.ReadInto(map[key]);
    });
  }
  static void Write(const DataWriter& out, const OrderedMap<Key, Value>& map)
    requires kPlainKey
  {
    out.SetObject();
    for (const auto& [key, value] : map) out.AddMember(fmt::format("{}", key)).Write(value);
  }
  static void Remap(OrderedMap<Key, Value>& map, const CloneMap& clones) {
    OrderedMap<Key, Value> remapped;
    for (auto& [key, value] : map) {
      RemapValue(key, clones);
      RemapValue(value, clones);
      remapped.Add(std::move(key), std::move(value));
    }
    map = std::move(remapped);
  }
};

/// A path to an object, to the component of this type on it, or ("@" and its path) to a template.
template <class T>
struct Codec<Ref<T>> {
  static void Read(const DataReader& data, Ref<T>& ref) {
    const auto accepts = [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; };
    ref = dynamic_cast<T*>(detail::ReadRef(data, accepts, typeid(T)));
  }
  static void Remap(Ref<T>& ref, const CloneMap& map) {
    if (Object* copy = map.Find(ref.GetId())) ref = dynamic_cast<T*>(copy);
  }
};

}  // namespace engine
