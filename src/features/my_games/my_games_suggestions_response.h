#pragma once

#include <memory>

#include "cloud/client/response.h"

namespace mivo {

struct MyGamesSuggestionsData;

/// "game-suggestions": the suggestions of the games asked for, read against the catalogue and merged over the data
/// held before, whose merged text is what gets cached.
class MyGamesSuggestionsResponse : public Response {
 public:
  /// None after a failure, and after a reply that carried no data.
  std::shared_ptr<MyGamesSuggestionsData> myGamesSuggestionsData;
  std::optional<std::string> myGamesSuggestionsText;

  MyGamesSuggestionsResponse(std::string_view responseText, std::string_view baseJson);
};

}  // namespace mivo
