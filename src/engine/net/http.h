#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/routine.h"
#include "engine/net/http_message.h"

namespace engine {

/// A request that is under way. It ends on the main thread, in a later frame than the one that sent it.
/// Dropping it gives up the answer, so a request ends with the routine that holds it.
///
///     HttpCall call = Http::Get(url);
///     co_await call;
///     if (call.GetResponse().Succeeded()) ...
class [[nodiscard]] HttpCall {
 public:
  struct State;

  explicit HttpCall(std::shared_ptr<State> state) : _state(std::move(state)) {}

  bool IsDone() const { return GetResponse().result != HttpResult::InProgress; }
  HttpResponse& GetResponse() const;

  auto operator co_await() & {
    return Until([this] { return IsDone(); });
  }

 private:
  std::shared_ptr<State> _state;
};

/// Requests to http and https addresses; any other address is a failed request. They run in parallel.
namespace Http {

HttpCall Send(const HttpRequest& request);
HttpCall Get(std::string url);
HttpCall Head(std::string url);
HttpCall Post(std::string url, HttpFields form, HttpFields headers = {});

/// Answers with a file of the profile, named by "file://" and its unescaped path, or by the path alone.
/// It is apart from `Get` so that no address from a server can read a file.
HttpCall GetFile(std::string_view address);

/// How many calls are waiting for their answers.
int GetPendingCount();

}  // namespace Http

}  // namespace engine
