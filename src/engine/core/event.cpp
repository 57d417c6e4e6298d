#include "engine/core/event.h"

#include <algorithm>

namespace engine::detail {

Subscribers::Entries& Subscribers::Edit() {
  if (!_entries) {
    _entries = std::make_shared<Entries>();
  } else if (_entries.use_count() > 1) {
    _entries = std::make_shared<Entries>(*_entries);
  }
  return *_entries;
}

void Subscribers::Append(Entry entry) {
  Entries& entries = Edit();
  // Dead owners are swept out only when the list would otherwise grow, which keeps adding cheap.
  if (entries.size() == entries.capacity()) {
    std::erase_if(entries, [](const Entry& old) { return !old.owner; });
    entries.reserve(entries.size() * 2);
  }
  entries.push_back(std::move(entry));
}

void Subscribers::Remove(Owner owner) {
  if (_entries) std::erase_if(Edit(), [&](const Entry& entry) { return entry.owner == owner; });
}

void Subscribers::RemoveLast(Owner owner, HandlerKey key) {
  if (!_entries) return;
  Entries& entries = Edit();
  const auto last = std::find_if(entries.rbegin(), entries.rend(),
                                 [&](const Entry& entry) { return entry.owner == owner && entry.key == key; });
  if (last != entries.rend()) entries.erase(std::next(last).base());
}

bool Subscribers::HasSubscribers() const {
  return _entries && std::ranges::any_of(*_entries, [](const Entry& entry) { return static_cast<bool>(entry.owner); });
}

void Subscribers::Raise(void* call, void (*invoke)(void* call, void* handler)) const {
  // A handler may destroy this event, so nothing but the snapshot is touched from here on.
  const auto snapshot = Snapshot();
  for (const Entry& entry : *snapshot) {
    if (entry.owner) Guarded(entry.owner, [&] { invoke(call, entry.handler.get()); });
  }
}

}  // namespace engine::detail
