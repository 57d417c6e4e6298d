#pragma once

#include <memory>
#include <typeinfo>
#include <utility>

/// The backends of the running app, one for each interface. They outlive every object and all per-run state, and are
/// destroyed last first.
namespace engine::Services {

namespace detail {
template <class T>
inline T* current = nullptr;
void Keep(std::shared_ptr<void> service, void (*forget)());
void DestroyAll();
[[noreturn]] void ThrowMissing(const std::type_info& type);
}  // namespace detail

/// Makes an `Implementation` and offers it as `T` for the rest of the run.
template <class T, class Implementation = T, class... Args>
Implementation& Provide(Args&&... args) {
  auto service = std::make_shared<Implementation>(std::forward<Args>(args)...);
  detail::current<T> = service.get();
  detail::Keep(service, [] { detail::current<T> = nullptr; });
  return *service;
}

/// Offers a backend that was made elsewhere.
template <class T>
T& Adopt(std::shared_ptr<T> service) {
  detail::current<T> = service.get();
  detail::Keep(service, [] { detail::current<T> = nullptr; });
  return *service;
}

template <class T>
T* Find() {
  return detail::current<T>;
}

template <class T>
T& Get() {
  if (!detail::current<T>) detail::ThrowMissing(typeid(T));
  return *detail::current<T>;
}

}  // namespace engine::Services
