#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

/// Names one object for good: no other object ever has the same id. Zero names nothing.
enum class ObjectId : uint64_t { None = 0 };

/// Anything that a `Ref` can point at, and so anything that can own a callback. Main thread only.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  ObjectId GetId() const { return _id; }
  /// How the log names this object.
  virtual std::string Describe() const;

 private:
  ObjectId _id;
};

namespace detail {

/// An id is a slot in this table and the generation that the slot had while the object lived.
inline constexpr uint32_t kMaxObjects = 1u << 22;
extern uint32_t objectGenerations[kMaxObjects];

[[gnu::always_inline]] inline bool IsAlive(ObjectId id) {
  const auto bits = static_cast<uint64_t>(id);
  return bits != 0 && objectGenerations[static_cast<uint32_t>(bits)] == bits >> 32;
}

Object* FindObject(ObjectId id);
[[noreturn]] void ThrowEmptyRef(ObjectId id);

}  // namespace detail

/// A weak handle to an object, or to an interface of one. It tests false once its target is destroyed and keeps its
/// identity afterwards, so a dead entry can still be found in a list. Following a null or dead one throws.
/// An interface needs nothing but a virtual destructor.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U* target) : _target(target), _id(target ? IdOf(*target) : ObjectId::None) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U& target) : _target(&target), _id(IdOf(target)) {}

  template <class U>
    requires(!std::same_as<U, T> && (std::convertible_to<U*, T*> || std::same_as<T, Object>))
  Ref(const Ref<U>& other) : _id(other.GetId()) {
    if constexpr (std::same_as<T, Object>) {
      _target = detail::FindObject(_id);
    } else {
      _target = other.Get();
    }
  }

  [[gnu::always_inline]] explicit operator bool() const { return detail::IsAlive(_id); }
  /// The target, or null. The pointer must not outlive the current call.
  [[gnu::always_inline]] T* Get() const { return detail::IsAlive(_id) ? _target : nullptr; }
  [[gnu::always_inline]] T& operator*() const { return *operator->(); }
  [[gnu::always_inline]] T* operator->() const {
    if (!detail::IsAlive(_id)) detail::ThrowEmptyRef(_id);
    return _target;
  }

  ObjectId GetId() const { return _id; }

  /// The same target as another class or interface; null when it is none such, or dead.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(detail::FindObject(_id));
  }
  template <class U>
  bool Is() const {
    return dynamic_cast<U*>(detail::FindObject(_id)) != nullptr;
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return _id == other.GetId();
  }
  template <class U>
  bool operator==(const U* other) const {
    return _id == (other ? IdOf(*other) : ObjectId::None);
  }
  /// Would hide the difference between null and dead: write `!ref`.
  bool operator==(std::nullptr_t) const = delete;

 private:
  template <class U>
  static ObjectId IdOf(const U& target) {
    if constexpr (std::is_base_of_v<Object, U>) {
      return static_cast<const Object&>(target).GetId();
    } else {
      return dynamic_cast<const Object&>(target).GetId();
    }
  }

  T* _target = nullptr;
  ObjectId _id = ObjectId::None;
};

template <class T>
Ref(T*) -> Ref<T>;

/// Whom a callback belongs to. The callback is dropped when its owner dies.
using Owner = Ref<Object>;

/// The owner of callbacks that last until the app shuts down.
Owner TheRun();

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
  size_t operator()(const engine::Ref<T>& ref) const { return static_cast<size_t>(ref.GetId()); }
};
