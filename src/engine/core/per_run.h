#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

namespace detail {
void AddRunReset(std::function<void()> reset);
void ResetRunState();
}  // namespace detail

/// Static state that lasts one run: the app puts it back to its first value when it shuts down.
///
///     static inline PerRun<std::vector<Ref<Lamp>>> All;   // used as the vector
///     static inline PerRun<int> Count{1};                 // used as the int
///
/// Only for variables with static storage. A plain static `Ref` needs none of this, as its target dies with the run.
template <class T>
class PerRun : public T {
 public:
  PerRun() {
    detail::AddRunReset([this] {
      if constexpr (std::is_move_assignable_v<T>) {
        **this = T();
      } else {
        std::destroy_at(&**this);
        std::construct_at(&**this);
      }
    });
  }
  explicit PerRun(T first) : T(first) {
    detail::AddRunReset([this, first] { **this = first; });
  }
  PerRun(const PerRun&) = delete;

  using T::operator=;
  T& operator*() { return *this; }
};

template <class T>
  requires std::is_scalar_v<T>
class PerRun<T> {
 public:
  PerRun() : PerRun(T{}) {}
  explicit PerRun(T first) : _value(first) {
    detail::AddRunReset([this, first] { _value = first; });
  }
  PerRun(const PerRun&) = delete;

  T& operator=(T value) { return _value = value; }
  operator T&() { return _value; }
  T& operator*() { return _value; }

 private:
  T _value;
};

}  // namespace engine
