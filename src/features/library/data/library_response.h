#pragma once

#include "cloud/client/response.h"

namespace mivo {

/// "getLibrary": a new catalogue's text, or word that the one held is current.
class LibraryResponse : public Response {
 public:
  static constexpr std::string_view ALREADY_UP_TO_DATE = "ALREADY_UP_TO_DATE";

  std::string libraryJson;
  bool isAlreadyUpToDate = false;

  explicit LibraryResponse(std::string_view responseText);
};

}  // namespace mivo
