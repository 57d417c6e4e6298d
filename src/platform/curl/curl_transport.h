#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/net/http_transport.h"

namespace platform {

class CurlTransfer;

/// HTTP through libcurl, on one thread that begins with the first request.
class CurlTransport : public engine::HttpTransport {
 public:
  CurlTransport();
  /// Gives the POSTs that are still under way a moment to arrive: the app's last words are sent at its last pause.
  ~CurlTransport() override;

  void Start(Id id, const engine::HttpRequest& request) override;
  void Abandon(Id id) override;
  std::vector<Finished> TakeFinished() override;

 private:
  using Clock = std::chrono::steady_clock;
  using Transfers = std::map<Id, std::unique_ptr<CurlTransfer>>;

  void Run();
  /// False when it is time to stop.
  bool TakeOrders();
  void CollectFinished();
  Transfers::iterator Remove(Transfers::iterator transfer);

  void* _multi = nullptr;
  std::thread _thread;
  Transfers _running;  // The thread's own.

  std::mutex _mutex;  // Guards the rest.
  std::vector<std::pair<Id, engine::HttpRequest>> _toStart;
  std::vector<Id> _toAbandon;
  std::vector<Finished> _finished;
  std::optional<Clock::time_point> _stopBy;
};

}  // namespace platform
