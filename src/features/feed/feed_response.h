#pragma once

#include "cloud/client/response.h"

namespace mivo {

/// "feed": the feed's JSON, or the word that the feed held is the newest.
class FeedResponse : public Response {
 public:
  static constexpr std::string_view ALREADY_UP_TO_DATE = "ALREADY_UP_TO_DATE";

  bool isAlreadyUpToDate = false;
  /// The verified payload as JSON text.
  std::string feedData;

  explicit FeedResponse(std::string_view responseText);

  void Log(std::string_view op) const override;
};

}  // namespace mivo
