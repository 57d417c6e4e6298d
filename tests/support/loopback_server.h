#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace testing_support {

/// A real HTTP server on 127.0.0.1, for as long as this object lives. A path without a handler answers 404.
class LoopbackServer {
 public:
  struct Request {
    std::string method;
    std::string path;
    /// The fields of the query and of a posted form.
    std::map<std::string, std::string> fields;
    std::map<std::string, std::string> headers;
  };

  /// How the body is sent.
  enum class Manner { Whole, ClosesEarly, Stalls, Endless };

  struct Reply {
    int status = 200;
    std::string body = {};
    std::map<std::string, std::string> headers = {};
    Manner manner = Manner::Whole;
  };

  /// Runs on one of the server's threads.
  using Handler = std::function<Reply(const Request&)>;

  /// On a port of its own choice, unless one is given.
  explicit LoopbackServer(int port = 0);
  ~LoopbackServer();

  /// `path` begins with "/".
  std::string GetUrl(std::string_view path = "/") const;

  /// Each gives the path's address.
  std::string Handle(const std::string& path, Handler handler);
  std::string Serve(const std::string& path, Reply reply);
  std::string Serve(const std::string& path, std::string body, int status = 200);

  /// From `Hold` until `Release`, requests arrive and are listed, but are not answered.
  void Hold();
  void Release();

  /// In the order of their arrival.
  std::vector<Request> GetRequests() const;

 private:
  Reply Answer(const Request& request);
  void WaitForStop();

  std::unique_ptr<httplib::Server> _server;
  int _port = 0;
  std::thread _thread;

  mutable std::mutex _mutex;
  std::condition_variable _changed;
  std::map<std::string, Handler> _handlers;
  std::vector<Request> _requests;
  bool _isHolding = false;
  bool _isStopping = false;
};

}  // namespace testing_support
