/*
 * Answers HTTP requests on the loopback address with what a test has set for each path. The
 * constructor binds the port and starts a thread that accepts connections; the library's pool
 * threads turn each request into a Request, have Answer list it and find its handler, and pass the
 * reply to Send. One mutex guards the handlers, the list of requests and the two flags, and one
 * condition variable wakes whoever waits on a flag. The destructor must raise the stopping flag
 * before it stops the server, or held and stalled requests would keep the pool from ending.
 */
#include "support/loopback_server.h"

#include <fmt/core.h>
#include <httplib.h>

namespace testing_support {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kContentType = "application/octet-stream";
// More than any client of ours asks for at once, so that the server is never what limits it.
constexpr size_t kThreads = 24;

// The content provider runs after the request's handler has returned, so it captures copies of the
// reply and of `stall`. `stall` blocks its thread until the server is being stopped.
void Send(const LoopbackServer::Reply& reply, httplib::Response& response, const std::function<void()>& stall) {
  using Manner = LoopbackServer::Manner;
  response.status = reply.status;
  // A reply may name its own type, such as a web page's.
  std::string contentType = kContentType;
  // The content type goes along with the body, because the library writes that header itself.
  for (const auto& [name, value] : reply.headers) {
    if (name == "Content-Type")
      contentType = value;
    else
      response.headers.emplace(name, value);
  }
  if (reply.manner == Manner::Whole) return response.set_content(reply.body, contentType);
  response.set_chunked_content_provider(contentType, [=](size_t, httplib::DataSink& sink) {
    // Returning false breaks the transfer off without its final chunk. ClosesEarly does so after
    // sending the body once, Stalls only when the server stops, and Endless returns true, so it is
    // called again with the same body until a write fails.
    const bool isSent = reply.body.empty() || sink.write(reply.body.data(), reply.body.size());
    if (reply.manner == Manner::Stalls) stall();
    return isSent && reply.manner == Manner::Endless;
  });
}

/// The fields of a form, which the library would refuse beyond 8 KB: a batch of analytics is bigger.
std::multimap<std::string, std::string> ParseForm(const std::string& body) {
  // Turns "a%20b+c" into "a b c". A percent sign with fewer than two characters after it stays as
  // it is, so "50%" is unchanged.
  const auto decode = [](std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '+') {
        decoded += ' ';
      } else if (text[i] == '%' && i + 2 < text.size()) {
        decoded += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
        i += 2;
      } else {
        decoded += text[i];
      }
    }
    return decoded;
  };
  std::multimap<std::string, std::string> fields;
  // The last pair has no "&" after it, so its end is cut to the body's size, and the next start
  // lies beyond it, which ends the loop. "a=1&b" gives "a" the value "1" and "b" an empty one.
  for (size_t start = 0; start < body.size();) {
    const size_t end = std::min(body.find('&', start), body.size());
    const std::string_view pair = std::string_view(body).substr(start, end - start);
    const size_t equals = pair.find('=');
    fields.emplace(decode(pair.substr(0, equals)), equals == pair.npos ? "" : decode(pair.substr(equals + 1)));
    start = end + 1;
  }
  return fields;
}

}  // namespace

// Binding comes before the thread, so that a port that cannot be had throws here, with no thread
// to join, and so that the port is known to GetUrl. The wait at the end lets the destructor's stop
// find a running server.
LoopbackServer::LoopbackServer(int port) : _server(std::make_unique<httplib::Server>()) {
  const auto handle = [this](const httplib::Request& in, httplib::Response& out) {
    // Request's maps hold one value for a name, and look header names up in the spelling that the
    // client sent.
    const Request request{
        in.method, in.path, {in.params.begin(), in.params.end()}, {in.headers.begin(), in.headers.end()}};
    Send(Answer(request), out, [this] { WaitForStop(); });
  };
  _server->Get(".*", handle);
  // The body is collected piece by piece and read as a form, whatever its type. A field that is
  // also in the query keeps the query's value, because emplace leaves an existing entry alone.
  _server->Post(".*", [this](const httplib::Request& in, httplib::Response& out, const httplib::ContentReader& read) {
    std::string body;
    read([&](const char* data, size_t length) {
      body.append(data, length);
      return true;
    });
    Request request{in.method, in.path, {in.params.begin(), in.params.end()}, {in.headers.begin(), in.headers.end()}};
    for (auto& [name, value] : ParseForm(body)) request.fields.emplace(name, value);
    Send(Answer(request), out, [this] { WaitForStop(); });
  });
  // The library takes ownership of the pool.
  _server->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  // A connection that is kept alive would hold up the stop for seconds.
  _server->set_keep_alive_max_count(1);
  _server->set_keep_alive_timeout(1);
  _server->set_tcp_nodelay(true);
  // The library's queue of five waiting connections drops a burst of requests, which then come a second late.
  socket_t listener = -1;
  _server->set_socket_options([&](socket_t socket) {
    // So that a stand-in that was stopped can start again on its port at once.
    const int reuse = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    listener = socket;
  });
  _port = port == 0 ? _server->bind_to_any_port(kHost) : (_server->bind_to_port(kHost, port) ? port : -1);
  if (_port < 0) throw std::runtime_error("Cannot listen on the loopback address");
  // Binding has already made the socket listen with the short queue. Listening again only
  // lengthens it, before the first connection is accepted.
  listen(listener, SOMAXCONN);
  _thread = std::thread([this] { _server->listen_after_bind(); });
  while (!_server->is_running()) std::this_thread::yield();
}

// The flag changes under the mutex, so that no thread can test it, miss the notification and then
// sleep on. Joining also waits for the pool's threads, which still use this object.
LoopbackServer::~LoopbackServer() {
  {
    const std::lock_guard lock(_mutex);
    _isStopping = true;
  }
  _changed.notify_all();
  _server->stop();
  _thread.join();
}

std::string LoopbackServer::GetUrl(std::string_view path) const {
  return fmt::format("http://{}:{}{}", kHost, _port, path);
}

// Replaces an earlier handler of the path. The match is exact and leaves the query out.
std::string LoopbackServer::Handle(const std::string& path, Handler handler) {
  const std::lock_guard lock(_mutex);
  _handlers[path] = std::move(handler);
  return GetUrl(path);
}

std::string LoopbackServer::Serve(const std::string& path, Reply reply) {
  return Handle(path, [reply = std::move(reply)](const Request&) { return reply; });
}

std::string LoopbackServer::Serve(const std::string& path, std::string body, int status) {
  return Serve(path, Reply{status, std::move(body)});
}

// Requests that have already passed the wait in Answer are not held back.
void LoopbackServer::Hold() {
  const std::lock_guard lock(_mutex);
  _isHolding = true;
}

void LoopbackServer::Release() {
  const std::lock_guard lock(_mutex);
  _isHolding = false;
  _changed.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::GetRequests() const {
  const std::lock_guard lock(_mutex);
  return _requests;
}

// Lists the request before waiting, so that a test can see it while it is held. The handler is
// looked up after the wait, so one that was set in the meantime counts. A stop ends the wait even
// without a Release.
LoopbackServer::Reply LoopbackServer::Answer(const Request& request) {
  std::unique_lock lock(_mutex);
  _requests.push_back(request);
  _changed.wait(lock, [this] { return !_isHolding || _isStopping; });
  const auto found = _handlers.find(request.path);
  if (found == _handlers.end()) return {.status = 404};
  // The copy stays valid if the path gets another handler. Unlocking first lets the handler call
  // this server's own methods, which would deadlock otherwise, and keeps a slow handler from
  // blocking other requests.
  const Handler handler = found->second;
  lock.unlock();
  return handler(request);
}

// Release notifies too, but the condition then sends the thread back to sleep.
void LoopbackServer::WaitForStop() {
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [this] { return _isStopping; });
}

}  // namespace testing_support
