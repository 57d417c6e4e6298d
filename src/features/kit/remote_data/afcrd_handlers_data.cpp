/*
 * Turns the text of the remote data into a shared record; a `DataError` is logged and becomes
 * null.
 */
#include "features/kit/remote_data/afcrd_handlers_data.h"

#include "engine/core/record.h"
#include "framework/utils/logging.h"

namespace mivo {

Shared<AFCRDHandlersData> AFCRDHandlersData::Parse(std::string_view text) {
  try {
    return MakeShared<AFCRDHandlersData>(FromJson<AFCRDHandlersData>(text));
  } catch (const DataError& error) {
    Utils::SystemLogException("AFCRDHandlersData could not be read", error);
    return nullptr;
  }
}

}  // namespace mivo
