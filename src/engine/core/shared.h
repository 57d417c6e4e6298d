#pragma once

#include <memory>

namespace engine {

namespace detail {
[[noreturn]] void ThrowEmptyShared();
}

/// A `shared_ptr` that throws when a null one is followed. Holds assets and shared plain data.
template <class T>
class Shared : public std::shared_ptr<T> {
 public:
  using std::shared_ptr<T>::shared_ptr;
  Shared(std::shared_ptr<T> pointer) : std::shared_ptr<T>(std::move(pointer)) {}

  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* target = this->get();
    if (!target) detail::ThrowEmptyShared();
    return target;
  }
};

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace engine

template <class T>
struct std::hash<engine::Shared<T>> : std::hash<std::shared_ptr<T>> {};
