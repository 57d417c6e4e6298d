/*
 * Gives kit components a plain pointer to the shared library manager; callers must check it for
 * null before use.
 */
#include "features/kit/core/afc_library.h"

#include "features/library/data/library_data_manager.h"
#include "framework/utils/logging.h"

namespace mivo::AFCLibrary {

LibraryDataManager* Find(Owner context) {
  if (!LibraryDataManager::Instance) Utils::SystemLogError("LibraryDataManager is null!", context);
  return LibraryDataManager::Instance ? &*LibraryDataManager::Instance : nullptr;
}

}  // namespace mivo::AFCLibrary
