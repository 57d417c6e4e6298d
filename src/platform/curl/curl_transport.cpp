/*
 * Runs the requests on one worker thread around a libcurl multi handle. Start and Abandon only
 * queue orders under the mutex and wake the thread. Run takes the orders, moves the transfers on
 * and queues the outcomes for TakeFinished. The handle is created and checked outside the mutex,
 * so Start, Abandon and the destructor must not overlap.
 */
#include "platform/curl/curl_transport.h"

#include <curl/curl.h>

#include <algorithm>
#include <utility>

#include "platform/curl/curl_transfer.h"

namespace platform {

using namespace engine;

namespace {

constexpr std::chrono::milliseconds kLastPostsGrace(1000);
constexpr int kBusyWaitMilliseconds = 100;
constexpr int kIdleWaitMilliseconds = 60'000;

}  // namespace

CurlTransport::CurlTransport() = default;

CurlTransport::~CurlTransport() {
  if (!_multi) return;
  {
    const std::lock_guard lock(_mutex);
    _stopBy = Clock::now() + kLastPostsGrace;
  }
  curl_multi_wakeup(_multi);
  // The thread uses the multi handle until it ends, and removes the last transfers from it, so the
  // cleanup has to wait for it.
  _thread.join();
  curl_multi_cleanup(_multi);
  curl_global_cleanup();
}

void CurlTransport::Start(Id id, const HttpRequest& request) {
  if (!_multi) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
    _thread = std::thread(&CurlTransport::Run, this);
  }
  const std::lock_guard lock(_mutex);
  _toStart.emplace_back(id, request);
  curl_multi_wakeup(_multi);
}

void CurlTransport::Abandon(Id id) {
  if (!_multi) return;
  const std::lock_guard lock(_mutex);
  _toAbandon.push_back(id);
  curl_multi_wakeup(_multi);
}

std::vector<HttpTransport::Finished> CurlTransport::TakeFinished() {
  const std::lock_guard lock(_mutex);
  return std::exchange(_finished, {});
}

void CurlTransport::Run() {
  while (TakeOrders()) {
    int stillRunning = 0;
    curl_multi_perform(_multi, &stillRunning);
    const size_t countBefore = _running.size();
    CollectFinished();
    // The transfer that just ended may be the one that a stop was waiting for.
    if (_running.size() < countBefore) continue;
    // A wakeup cuts the wait short. While transfers run, the shorter wait also has the deadline of
    // a stop checked in time.
    curl_multi_poll(_multi, nullptr, 0, _running.empty() ? kIdleWaitMilliseconds : kBusyWaitMilliseconds, nullptr);
  }
  while (!_running.empty()) Remove(_running.begin());
}

bool CurlTransport::TakeOrders() {
  const std::lock_guard lock(_mutex);
  for (const auto& [id, request] : std::exchange(_toStart, {})) {
    const auto& transfer = _running[id] = std::make_unique<CurlTransfer>(request);
    curl_multi_add_handle(_multi, transfer->GetHandle());
  }
  for (auto transfer = _running.begin(); transfer != _running.end();) {
    // New requests were added above, so one that was started and abandoned in the same round is
    // found here. An abandoned POST runs on, and its answer is still queued.
    const bool isAbandoned = _stopBy || std::count(_toAbandon.begin(), _toAbandon.end(), transfer->first) > 0;
    transfer = isAbandoned && !transfer->second->IsPost() ? Remove(transfer) : std::next(transfer);
  }
  _toAbandon.clear();
  return !_stopBy || (!_running.empty() && Clock::now() < *_stopBy);
}

void CurlTransport::CollectFinished() {
  int messagesLeft = 0;
  while (const CURLMsg* message = curl_multi_info_read(_multi, &messagesLeft)) {
    const auto transfer = std::find_if(_running.begin(), _running.end(), [&](const auto& entry) {
      return entry.second->GetHandle() == message->easy_handle;
    });
    if (message->msg != CURLMSG_DONE || transfer == _running.end()) continue;
    // The result is read before the removal, which makes the message invalid and destroys the
    // transfer.
    Finished finished{transfer->first, transfer->second->Finish(message->data.result)};
    Remove(transfer);
    const std::lock_guard lock(_mutex);
    _finished.push_back(std::move(finished));
  }
}

CurlTransport::Transfers::iterator CurlTransport::Remove(Transfers::iterator transfer) {
  // The handle must leave the multi handle before the erasure destroys the transfer and cleans the
  // handle up.
  curl_multi_remove_handle(_multi, transfer->second->GetHandle());
  return _running.erase(transfer);
}

}  // namespace platform
