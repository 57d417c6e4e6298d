/*
 * Matches remote-data handlers with their entries by type and id. The static creation event brings
 * each new handler here. With data present it gets its settings at once; without data, a handler
 * under this object waits in `_waitingHandlers` until `SetData` brings some.
 */
#include "features/kit/remote_data/afcrd_handlers_manager.h"

#include "features/kit/remote_data/afcrd_handlers.h"
#include "features/kit/remote_data/afcrd_handlers_data.h"
#include "framework/utils/logging.h"

namespace mivo {

namespace {

/// The first entry of the list with the handler's id, or none, with a log.
template <class Entry>
const Entry* FindEntry(const std::optional<std::vector<Entry>>& list, const std::string& id) {
  if (!list) {
    Utils::SystemLogError("data list is null!");
    return nullptr;
  }
  if (list->empty()) {
    Utils::SystemLogError("data list is empty!");
    return nullptr;
  }
  for (const Entry& entry : *list) {
    if (entry.id == id) return &entry;
  }
  Utils::SystemLogError("data is null!");
  return nullptr;
}

// True means that the handler is of this type, not that an entry was found. `Apply` can stop
// there, as the other lists are for other types.
template <class Handler, class Entry>
bool TryApply(AFCRDHandlerBase& handler, const std::optional<std::vector<Entry>>& list) {
  auto* typed = dynamic_cast<Handler*>(&handler);
  if (!typed) return false;
  if (const Entry* entry = FindEntry(list, handler.ID())) typed->SetData(*entry);
  return true;
}

}  // namespace

REGISTER_COMPONENT(AFCRDHandlersManager, Component);

void AFCRDHandlersManager::OnCreate() {
  AFCRDHandlerBase::OnRDHandlerCreatedAction.Add(this, &AFCRDHandlersManager::OnRDHandlerCreated);
}

void AFCRDHandlersManager::SetData(Shared<AFCRDHandlersData> data) {
  _data = std::move(data);
  // Null data leaves the waiting handlers in place for a later call.
  if (!_data) return;
  // The member is emptied before the loop, so each waiting handler is served once and a second
  // `SetData` does not reach it again.
  for (const Ref<AFCRDHandlerBase>& handler : std::exchange(_waitingHandlers, {})) {
    if (handler) Apply(*handler);
  }
}

void AFCRDHandlersManager::OnRDHandlerCreated(AFCRDHandlerBase& handler) {
  if (!_data) {
    // The event is static, so handlers of other screens arrive here too. Without data those are
    // logged as an error and not kept.
    if (!handler.GetObject().IsChildOf(GetObject())) return Utils::SystemLogError("_data is null!");
    Utils::SystemLog("_data is null!");
    _waitingHandlers.emplace_back(handler);
    return;
  }
  Apply(handler);
}

// Reads `_data` without a test, so a caller must check it first, as both do.
void AFCRDHandlersManager::Apply(AFCRDHandlerBase& handler) const {
  // The chain stops at the first type that matches. A handler of some other type passes all four
  // and keeps its settings.
  TryApply<AFCRDCloudCallHandler>(handler, _data->cloudCallDataList) ||
      TryApply<AFCRDOpenForParentsHandler>(handler, _data->openForParentsDataList) ||
      TryApply<AFCRDOpenGameHandler>(handler, _data->openGameDataList) ||
      TryApply<AFCRDOpenUrlHandler>(handler, _data->openUrlDataList);
}

}  // namespace mivo
