#pragma once

#include <array>
#include <bit>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/ref.h"

namespace engine {

namespace detail {

/// The bits of a function or method pointer, by which a subscription is found again. Zero for a lambda.
using HandlerKey = std::array<uintptr_t, 2>;

template <class F>
HandlerKey KeyOf(const F& handler) {
  if constexpr (std::is_member_function_pointer_v<F>) {
    return std::bit_cast<HandlerKey>(handler);
  } else if constexpr (std::is_pointer_v<F>) {
    return {std::bit_cast<uintptr_t>(handler), 0};
  } else {
    return {};
  }
}

template <class O>
auto* TargetOf(const O& owner) {
  if constexpr (std::is_base_of_v<Object, O>) {
    return const_cast<O*>(&owner);
  } else {
    return &*owner;
  }
}

template <class O>
bool IsLiving(const O& owner) {
  if constexpr (std::is_base_of_v<Object, O>) {
    return true;
  } else {
    return static_cast<bool>(owner);
  }
}

/// A handler may take all of the arguments or none, and may be a method of its owner.
template <class R, class... Args, class O, class F>
std::function<R(Args...)> Bind(const O& owner, F handler) {
  if constexpr (std::is_member_function_pointer_v<F>) {
    auto* self = TargetOf(owner);
    if constexpr (std::is_invocable_v<F, decltype(self), Args...>) {
      return [self, handler](Args... args) { return static_cast<R>((self->*handler)(args...)); };
    } else {
      return [self, handler](Args...) { return static_cast<R>((self->*handler)()); };
    }
  } else if constexpr (std::is_invocable_v<F&, Args...>) {
    return handler;
  } else {
    return [handler = std::move(handler)](Args...) mutable { return static_cast<R>(handler()); };
  }
}

/// The subscriber list behind events and hooks. A raise shares it, and a change during a raise copies it.
class Subscribers {
 public:
  /// Drops every subscription of the owner.
  void Remove(Owner owner);
  /// Drops the owner's latest subscription of this method or function.
  template <class F>
  void Remove(Owner owner, F handler) {
    RemoveLast(owner, KeyOf(handler));
  }
  void Clear() { _entries.reset(); }
  bool HasSubscribers() const;
  explicit operator bool() const { return HasSubscribers(); }

 protected:
  struct Entry {
    Owner owner;
    HandlerKey key;
    std::shared_ptr<void> handler;
  };
  using Entries = std::vector<Entry>;

  void Append(Entry entry);
  std::shared_ptr<const Entries> Snapshot() const { return _entries; }
  void Raise(void* call, void (*invoke)(void* call, void* handler)) const;

  template <class Handler, class F>
  void ForEachHandler(F call) const {
    if (!_entries) return;
    Raise(&call, [](void* f, void* handler) { (*static_cast<F*>(f))(*static_cast<Handler*>(handler)); });
  }

 private:
  void RemoveLast(Owner owner, HandlerKey key);
  Entries& Edit();

  std::shared_ptr<Entries> _entries;
};

}  // namespace detail

/// Tells subscribers that something happened. A raise runs a snapshot of them in order, skipping dead owners;
/// one that throws is logged and the rest still run. Arguments may be references, such as a `bool&` passed along.
///
///     OnSwitchedAction.Add(this, &Room::SyncGlow);
///     OnSwitchedAction.Add(this, [this](bool isOn) { ... });
template <class... Args>
class Event : public detail::Subscribers {
 public:
  using Handler = std::function<void(Args...)>;
  struct Subscriber {
    Owner owner;
    Handler handler;
  };

  template <class O, class F>
  void Add(const O& owner, F handler) {
    if (!detail::IsLiving(owner)) return;
    const detail::HandlerKey key = detail::KeyOf(handler);
    Append({Owner(detail::TargetOf(owner)), key,
            std::make_shared<Handler>(detail::Bind<void, Args...>(owner, std::move(handler)))});
  }

  void operator()(Args... args) const {
    ForEachHandler<Handler>([&](Handler& handler) { handler(args...); });
  }

  /// The living subscribers, for a caller that raises the event in an order of its own.
  std::vector<Subscriber> List() const {
    std::vector<Subscriber> living;
    if (const auto entries = Snapshot()) {
      for (const Entry& entry : *entries) {
        if (entry.owner) living.push_back({entry.owner, *static_cast<Handler*>(entry.handler.get())});
      }
    }
    return living;
  }
};

template <class Signature>
class Hook;

/// An event whose subscribers answer. All of them run and the last answer counts; without any there is none.
///
///     if (OverrideDropAction(item).value_or(false)) return;
template <class R, class... Args>
class Hook<R(Args...)> : public detail::Subscribers {
 public:
  using Handler = std::function<R(Args...)>;

  template <class O, class F>
  void Add(const O& owner, F handler) {
    if (!detail::IsLiving(owner)) return;
    const detail::HandlerKey key = detail::KeyOf(handler);
    Append({Owner(detail::TargetOf(owner)), key,
            std::make_shared<Handler>(detail::Bind<R, Args...>(owner, std::move(handler)))});
  }

  /// Makes this the only subscriber.
  template <class O, class F>
  void Set(const O& owner, F handler) {
    Clear();
    Add(owner, std::move(handler));
  }

  std::optional<R> operator()(Args... args) const {
    std::optional<R> answer;
    ForEachHandler<Handler>([&](Handler& handler) { answer = handler(args...); });
    return answer;
  }
};

template <class... Args>
using StaticEvent = PerRun<Event<Args...>>;
template <class Signature>
using StaticHook = PerRun<Hook<Signature>>;

/// One function with its owner, to be called later: `Open({this, &Door::OnOpened})` or `Open({this, [this] { ... }})`.
/// Calling an empty one, or one whose owner has died, does nothing.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  template <class O, class F>
  Callback(const O& owner, F handler) {
    _event.Add(owner, std::move(handler));
  }

  explicit operator bool() const { return _event.HasSubscribers(); }
  void operator()(Args... args) const { _event(args...); }

 private:
  Event<Args...> _event;
};

}  // namespace engine
