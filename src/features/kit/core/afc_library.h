#pragma once

#include "framework/mivo.h"

namespace mivo {

class LibraryDataManager;

namespace AFCLibrary {

/// The library of the maker's games that kit components test and open games through; null, and logged, when there
/// is none.
LibraryDataManager* Find(Owner context);

}  // namespace AFCLibrary
}  // namespace mivo
