#pragma once

#include "framework/mivo.h"

/// Short-lived lists and sets for code that runs often and should not allocate.
///
///     const auto items = ListPool<Ref<Item>>::Get();   // goes back, emptied, at the end of the scope
///     items->push_back(item);
namespace mivo::Pooling {

/// A stack of reusable objects. It must outlive what it hands out.
template <class T>
class ObjectPool {
 public:
  using Action = void (*)(T&);

  struct Releaser {
    void operator()(T* element) const { pool->Release(std::unique_ptr<T>(element)); }
    ObjectPool* pool;
  };
  /// The only way to a pooled object, so none can be released twice or be in two hands.
  using Lease = std::unique_ptr<T, Releaser>;

  ObjectPool(Action actionOnGet, Action actionOnRelease)
      : _actionOnGet(actionOnGet), _actionOnRelease(actionOnRelease) {}

  Lease Get() {
    if (_stack.empty()) {
      _stack.push_back(std::make_unique<T>());
      ++_countAll;
    }
    Lease element(_stack.back().release(), {this});
    _stack.pop_back();
    if (_actionOnGet) _actionOnGet(*element);
    return element;
  }

  int countAll() const { return _countAll; }
  int countActive() const { return _countAll - countInactive(); }
  int countInactive() const { return Count(_stack); }

 private:
  void Release(std::unique_ptr<T> element) {
    if (_actionOnRelease) _actionOnRelease(*element);
    _stack.push_back(std::move(element));
  }

  std::vector<std::unique_ptr<T>> _stack;
  Action _actionOnGet;
  Action _actionOnRelease;
  int _countAll = 0;
};

/// The one pool of a kind of collection. What rests in it is empty, so it may outlast a run.
template <class Collection>
struct CollectionPool {
  static typename ObjectPool<Collection>::Lease Get() {
    static ObjectPool<Collection> pool(nullptr, [](Collection& collection) { collection.clear(); });
    return pool.Get();
  }
};

template <class T>
using ListPool = CollectionPool<std::vector<T>>;
template <class T>
using HashSetPool = CollectionPool<OrderedSet<T>>;

}  // namespace mivo::Pooling
