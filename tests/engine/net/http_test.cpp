/*
 * Sends HTTP requests to a loopback server and checks both what the server received and what the
 * caller gets back. A call is made, the network is waited out and only then is the response read;
 * Finish bundles these steps, while Fetch waits inside a routine. The server keeps a list of
 * requests, so tests can also show that nothing was sent.
 */
#include "engine/net/http.h"

#include "engine/storage/profile.h"
#include "support/app_test.h"
#include "support/loopback_server.h"

namespace {

using Manner = LoopbackServer::Manner;
using Reply = LoopbackServer::Reply;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Pair;

class HttpTest : public AppTest {
 protected:
  HttpResponse Finish(HttpCall call) {
    EXPECT_FALSE(call.IsDone()) << "nothing ends in the frame that sent it";
    WaitForNetwork();
    return call.GetResponse();
  }

  // The url is taken by value because the coroutine goes on after the call that made it, when a
  // reference could dangle. The string behind body must live until the routine ends, and stays
  // untouched if the routine is stopped at its wait.
  static Routine Fetch(std::string url, std::string* body) {
    HttpCall call = Http::Get(url);
    co_await call;
    *body = call.GetResponse().body;
  }

  LoopbackServer _server;
};

TEST_F(HttpTest, GetHeadAndPostReachTheServer) {
  // The length is given because a plain C string would end at the zero byte and lose the b.
  const std::string bytes("a\0b", 3);
  const std::string url = _server.Serve("/file", bytes);
  EXPECT_EQ(Finish(Http::Get(url)).body, bytes);

  const HttpResponse head = Finish(Http::Head(url));
  EXPECT_TRUE(head.Succeeded());
  EXPECT_EQ(head.body, "");

  EXPECT_TRUE(Finish(Http::Post(url, {{"a b", "1&c=é+%"}, {"d", "2"}}, {{"x-key", "k"}})).Succeeded());
  const auto requests = _server.GetRequests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[1].method, "HEAD");
  EXPECT_EQ(requests[2].method, "POST");
  // Without escaping, the first value would break at its ampersand and arrive as two fields, with
  // c as the name of the second.
  EXPECT_THAT(requests[2].fields, ElementsAre(Pair("a b", "1&c=é+%"), Pair("d", "2")));
  EXPECT_THAT(requests[2].headers, Contains(Pair("x-key", "k")));
}

TEST_F(HttpTest, AnErrorStatusKeepsItsBodyAndIsNoConnectionFailure) {
  const HttpResponse refused = Finish(Http::Get(_server.Serve("/", "why", 500)));
  EXPECT_EQ(refused.result, HttpResult::ProtocolError);
  EXPECT_EQ(refused.status, 500);
  EXPECT_EQ(refused.body, "why");

  const HttpResponse unreachable = Finish(Http::Get("http://127.0.0.1:1/"));
  EXPECT_EQ(unreachable.result, HttpResult::ConnectionError);
  EXPECT_EQ(unreachable.failure, ConnectionFailure::Unreachable);
}

TEST_F(HttpTest, AServerThatMisbehavesIsAFailedRequest) {
  const std::string kilobyte(1024, 'x');
  // One kilobyte is far below the limit of 100,000 bytes set in the loop, so only the endless
  // reply runs over it. Whatever the cause, a failed response must have an error text and an empty
  // body, even where bytes had already come in.
  const std::tuple<const char*, Reply, HttpResult> cases[] = {
      {"closes early", {200, kilobyte, {}, Manner::ClosesEarly}, HttpResult::ConnectionError},
      {"sends without end", {200, kilobyte, {}, Manner::Endless}, HttpResult::DataProcessingError},
      {"lies about packing", {200, kilobyte, {{"Content-Encoding", "gzip"}}}, HttpResult::DataProcessingError},
      {"redirects for ever", {302, "", {{"Location", "/"}}}, HttpResult::ConnectionError},
      {"redirects to a file", {302, "", {{"Location", "file:///etc/passwd"}}}, HttpResult::ConnectionError}};
  for (const auto& [name, reply, result] : cases) {
    SCOPED_TRACE(name);
    const HttpResponse response = Finish(Http::Send({.url = _server.Serve("/", reply), .maxBytes = 100'000}));
    EXPECT_EQ(response.result, result);
    EXPECT_EQ(response.body, "");
    EXPECT_NE(response.error, "");
  }

  // A silent server is given up after a limit on the whole request or one on the stall, and both
  // report the same failure.
  const std::string stalling = _server.Serve("/", Reply{.manner = Manner::Stalls});
  EXPECT_EQ(Finish(Http::Send({.url = stalling, .timeoutSeconds = 0.05f})).failure, ConnectionFailure::TimedOut);
  EXPECT_EQ(Finish(Http::Send({.url = stalling, .stallSeconds = 1})).failure, ConnectionFailure::TimedOut);
}

TEST_F(HttpTest, ARedirectIsFollowed) {
  const Reply moved{302, "", {{"Location", _server.Serve("/new", "here")}}};
  EXPECT_EQ(Finish(Http::Get(_server.Serve("/old", moved))).body, "here");
}

TEST_F(HttpTest, TheAnswersHeadersArriveAndAreFoundByAnyCase) {
  const std::string date = "Tue, 29 Dec 2026 10:00:00 GMT";
  const std::string url = _server.Serve("/dated", {.body = "x", .headers = {{"Last-Modified", date}}});
  _server.Serve("/moved", {.status = 302, .headers = {{"Location", url}, {"Last-Modified", "old"}}});
  const HttpResponse response = Finish(Http::Get(_server.GetUrl("/moved")));
  EXPECT_EQ(response.GetHeader("last-modified"), date);
  EXPECT_EQ(response.GetHeader("Location"), "") << "the redirect's own headers are not the answer's";
}

TEST_F(HttpTest, OnlyWebAddressesAndCleanHeadersAreSent) {
  Profile::Current().GetFiles().Write("secret", "x");
  const std::string path = Profile::Current().GetFiles().PathOf("secret");
  for (const std::string& url : {"file://" + path, path, std::string(), _server.GetUrl("/a\r\nb")}) {
    EXPECT_EQ(Finish(Http::Get(url)).error, "Not an http or https address") << url;
  }
  // Let through, the line break would start a second header, c. The empty list below shows that
  // neither this request nor the addresses above reached the server.
  EXPECT_FALSE(Finish(Http::Post(_server.GetUrl(), {}, {{"a", "b\r\nc: d"}})).Succeeded());
  EXPECT_TRUE(_server.GetRequests().empty());
}

TEST_F(HttpTest, FilesComeFromTheProfileOnly) {
  // The name holds a space and a literal %20, so decoding the path would look for a different
  // file.
  Profile::Current().GetFiles().Write("a b%20.png", "picture");
  const std::string path = Profile::Current().GetFiles().PathOf("a b%20.png");
  for (const char* prefix : {"", "file://", "file:///"}) {
    EXPECT_EQ(Finish(Http::GetFile(prefix + path)).body, "picture") << prefix;
  }
  for (const std::string& other :
       {path + "x", std::string("file:///etc/passwd"), GetProfile().string() + "/../../../../../etc/passwd"}) {
    EXPECT_EQ(Finish(Http::GetFile(other)).result, HttpResult::ConnectionError) << other;
  }
}

TEST_F(HttpTest, RequestsRunInParallelAndEndWithTheirRoutines) {
  const std::string url = _server.Serve("/", "answer");
  std::string kept, stopped;
  _server.Hold();
  Routines::Start(TheRun(), Fetch(url, &kept));
  const RoutineHandle routine = Routines::Start(TheRun(), Fetch(url, &stopped));
  // While answers are held back, a second request can only arrive if it does not wait for the
  // first to end.
  WaitUntil([&] { return _server.GetRequests().size() == 2; });

  routine.Stop();
  EXPECT_EQ(Http::GetPendingCount(), 1);
  _server.Release();
  WaitForNetwork();
  EXPECT_EQ(kept, "answer");
  EXPECT_EQ(stopped, "");
}

TEST_F(HttpTest, APostSentAtTheLastMomentStillArrives) {
  // The returned call is dropped at once and no frame is stepped before Quit, yet neither may
  // cancel the request.
  static_cast<void>(Http::Post(_server.Serve("/bye", ""), {{"a", "1"}}));
  Quit();
  EXPECT_EQ(_server.GetRequests().size(), 1u);
}

}  // namespace
