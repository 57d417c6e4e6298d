/*
 * Sorts the reply by a fixed order of checks: an error, then word that nothing changed, then data,
 * read only once TakeVerifiedData succeeds. Otherwise `libraryJson` stays empty.
 */
#include "features/library/data/library_response.h"

#include "framework/utils/logging.h"

namespace mivo {

LibraryResponse::LibraryResponse(std::string_view responseText)
    : Response(responseText, "MivoCore.AF.Library.LibraryResponse") {
  if (resultType == ResultType::Error) return;
  if (message == ALREADY_UP_TO_DATE) {
    isAlreadyUpToDate = true;
    return;
  }
  if (!TakeVerifiedData()) return;
  libraryJson = GetStringFromJWTData("library_json", true);
  if (libraryJson.empty()) Utils::SystemLogError("libraryJson is null or empty!");
}

}  // namespace mivo
