#pragma once

#include <cstdint>
#include <vector>

#include "engine/net/http_message.h"

namespace engine {

/// The platform's HTTP client. Transfers go on by themselves, also while no frames run.
class HttpTransport {
 public:
  using Id = uint64_t;

  struct Finished {
    Id id;
    HttpResponse response;
  };

  virtual ~HttpTransport() = default;

  virtual void Start(Id id, const HttpRequest& request) = 0;
  /// Nobody waits for the answer any more. A download stops; a POST still reaches its server.
  virtual void Abandon(Id id) = 0;
  /// The transfers that have ended since the last call.
  virtual std::vector<Finished> TakeFinished() = 0;
};

}  // namespace engine
