/*
 * Reads the server's answer to a feed request. The constructor stops early when no verified data
 * can be taken, leaving the defaults, or when the message says the feed is up to date; otherwise
 * it keeps the payload as text for storing.
 */
#include "features/feed/feed_response.h"

#include <nlohmann/json.hpp>

#include "framework/utils/logging.h"

namespace mivo {

FeedResponse::FeedResponse(std::string_view responseText) : Response(responseText, "MivoCore.AF.Feed.FeedResponse") {
  if (!TakeVerifiedData()) return;
  if (message == ALREADY_UP_TO_DATE) {
    isAlreadyUpToDate = true;
    return;
  }
  feedData = WriteJson(*jwtData);
}

void FeedResponse::Log(std::string_view op) const {
  const std::string line =
      fmt::format("MivoCore.AF.Feed.FeedResponse: op[{}] message[{}] result[{}] isAlreadyUpToDate[{}]", op, message,
                  resultType, isAlreadyUpToDate ? "True" : "False");
  IsResultOk() ? Utils::SystemLog(line) : Utils::SystemLogError(line);
}

}  // namespace mivo
