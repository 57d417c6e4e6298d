/*
 * Sends requests and brings their answers back to the calls that wait for them. Each call's state
 * enters itself in the pending map under a fresh id, and the answer comes either from the
 * transport or from the local list. Once a frame both sources are emptied and matched to calls by
 * id. The map holds bare pointers, so a state must take itself out when the last handle to it
 * goes.
 */
#include "engine/net/http.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/core/services.h"
#include "engine/core/strings.h"
#include "engine/net/address.h"
#include "engine/net/http_transport.h"
#include "engine/scene/app.h"
#include "engine/storage/profile.h"

namespace engine {
namespace {

PerRun<std::map<HttpTransport::Id, HttpCall::State*>> pending;
/// Answers that needed no server, waiting for the next frame like any other.
PerRun<std::vector<HttpTransport::Finished>> localAnswers;
// Not per run, so ids go on rising and a late answer cannot match a newer call.
HttpTransport::Id lastId = 0;

}  // namespace

struct HttpCall::State {
  // Members are initialised before this body runs, so the id is already set.
  State() { pending.emplace(id, this); }
  State(const State&) = delete;
  ~State() {
    auto* transport = Services::Find<HttpTransport>();
    // An answered call has left the map by now, so only one that still waits is abandoned.
    if (pending.erase(id) > 0 && transport) transport->Abandon(id);
  }

  HttpTransport::Id id = ++lastId;
  HttpResponse response;
};

HttpResponse& HttpCall::GetResponse() const { return _state->response; }

std::string HttpResponse::GetHeader(std::string_view name) const {
  const auto found =
      std::ranges::find_if(headers, [&](const auto& header) { return EqualsIgnoreCase(header.first, name); });
  return found == headers.end() ? "" : found->second;
}

namespace {

void Deliver(std::vector<HttpTransport::Finished> answers) {
  for (auto& [id, response] : answers) {
    // Taking the entry out makes sure that a call is answered once. An answer whose call was
    // dropped finds no entry and is discarded.
    if (const auto call = pending.extract(id)) call.mapped()->response = std::move(response);
  }
}

void DeliverAnswers() {
  Deliver(std::exchange(*localAnswers, {}));
  if (auto* transport = Services::Find<HttpTransport>()) Deliver(transport->TakeFinished());
}

// First of all, so that nothing sent in a frame can end in it.
const PhaseStep kDeliver(Phase::PlatformEvents, &DeliverAnswers, -100);

HttpCall AnswerLocally(HttpResponse response) {
  auto state = std::make_shared<HttpCall::State>();
  // The call stays in progress until the next delivery, even though its answer is already known.
  localAnswers.push_back({state->id, std::move(response)});
  return HttpCall(std::move(state));
}

bool HasLineBreak(const HttpFields& headers) {
  return std::any_of(headers.begin(), headers.end(), [](const auto& header) {
    // A line break in a name or a value could begin another header line, so both are searched.
    return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
  });
}

std::string ReadFromProfile(std::string_view address) {
  constexpr std::string_view kFileScheme = "file://";
  if (address.starts_with(kFileScheme)) address.remove_prefix(kFileScheme.size());
  // With a root of "/p", "/p/x/../a.txt" becomes "a.txt". This works on the text of the path alone
  // and resolves no links on disk.
  const Folder& root = Profile::Current().GetRoot();
  // A path outside the profile comes out beginning with "..", which the folder refuses.
  return root.Read(std::filesystem::path(address).lexically_normal().lexically_relative(root.GetPath()).string());
}

}  // namespace

namespace Http {

HttpCall Send(const HttpRequest& request) {
  auto& transport = Services::Get<HttpTransport>();
  if (!IsWebAddress(request.url)) return AnswerLocally(HttpResponse::NoAnswer("Not an http or https address"));
  if (HasLineBreak(request.headers)) return AnswerLocally(HttpResponse::NoAnswer("A header holds a line break"));
  // The state is pending before the transport hears of its id, so an answer has somewhere to go.
  auto state = std::make_shared<HttpCall::State>();
  transport.Start(state->id, request);
  return HttpCall(std::move(state));
}

HttpCall Get(std::string url) { return Send({.url = std::move(url)}); }

HttpCall Head(std::string url) { return Send({.url = std::move(url), .method = HttpMethod::Head}); }

HttpCall Post(std::string url, HttpFields form, HttpFields headers) {
  return Send(
      {.url = std::move(url), .method = HttpMethod::Post, .form = std::move(form), .headers = std::move(headers)});
}

HttpCall GetFile(std::string_view address) {
  constexpr int kStatusOk = 200;
  try {
    // The file is read before a call is made, so a failed read leaves nothing pending.
    return AnswerLocally({.result = HttpResult::Success, .status = kStatusOk, .body = ReadFromProfile(address)});
  } catch (const StorageError& error) {
    return AnswerLocally(HttpResponse::NoAnswer(error.what()));
  }
}

int GetPendingCount() { return static_cast<int>(pending.size()); }

}  // namespace Http

}  // namespace engine
