#pragma once

#include "cloud/client/response.h"

namespace mivo {

/// "getSnapshot": the games to suggest at the end of a session, and how. Any field missing makes it an error.
class EndSessionResponse : public Response {
 public:
  std::vector<int> gameIds;
  /// Milliseconds.
  int64_t cardsInterval = 0;
  std::string bottomTitleText;
  std::string topTitleText;
  int cardsAmount = 0;

  explicit EndSessionResponse(std::string_view responseText);

 private:
  bool ReadSnapshot();
};

}  // namespace mivo
