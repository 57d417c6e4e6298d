/*
 * Runs a web page in a child program and talks to it in lines over a socket pair. `Open` spawns
 * the child with one end as its standard input and output and wraps the other in a `ProcessPage`.
 * Commands are sent at once; events wait in the socket until the game calls `TakeEvents`, which
 * also reports a moved or resized screen to the child. That method must therefore be called
 * regularly. The end of the stream becomes a single Closed event, after which commands are
 * dropped.
 */
#include "platform/desktop/web_page_process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <thread>

#include <fmt/core.h>

#include "platform/desktop/web_page_protocol.h"

namespace platform {

using namespace engine;
namespace protocol = web_page_protocol;

namespace {

bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as no display.
    if (value && *value) return true;
  }
  return false;
}

/// A page in its own program, spoken to through one socket that is its standard input and output. A socket, because
/// writing to a program that has ended must not raise a signal in the game.
class ProcessPage : public WebPage {
 public:
  ProcessPage(pid_t child, int socket, std::function<WebPagePlace()> place, WebPagePlace opened)
      : _child(child), _socket(socket), _place(std::move(place)), _shownPlace(opened) {}

  ~ProcessPage() override {
    close(_socket);
    // Closing its input ends it; the signal is for one that hangs.
    kill(_child, SIGTERM);
    // The wait collects the ended child, on a detached thread so that a slow exit does not hold up
    // the game.
    std::thread([child = _child] { waitpid(child, nullptr, 0); }).detach();
  }

  void Load(const std::string& address) override { Send(protocol::kLoad, address); }
  void SetVisible(bool visible) override { Send(visible ? protocol::kShow : protocol::kHide); }
  void RunScript(const std::string& script) override { Send(protocol::kScript, script); }
  void ClearCache() override { Send(protocol::kClearCache); }

  std::vector<WebPageEvent> TakeEvents() override {
    FollowTheScreen();
    char buffer[4096];
    ssize_t count = 0;
    while ((count = recv(_socket, buffer, sizeof buffer, MSG_DONTWAIT)) > 0) _pending.append(buffer, count);
    // Zero means that the child's end is closed. With nothing to read yet, `recv` gives -1
    // instead, and the page counts as alive.
    if (count == 0 && !_hasEnded) _hasEnded = true;

    std::vector<WebPageEvent> events;
    // The stream has no message borders, so only whole lines are taken. From "loaded \nmess" comes
    // one Loaded event, and "mess" waits in `_pending` for its rest.
    for (size_t end = 0; (end = _pending.find('\n')) != std::string::npos;) {
      if (std::optional<WebPageEvent> event = Parse(std::string_view(_pending).substr(0, end)))
        events.push_back(std::move(*event));
      _pending.erase(0, end + 1);
    }
    // Comes after the lines that were still waiting, so the last messages of a page arrive before
    // its Closed, which is sent only once.
    if (_hasEnded && !_hasSaidClosed) {
      _hasSaidClosed = true;
      events.push_back({WebPageEventKind::Closed});
    }
    return events;
  }

 private:
  void Send(std::string_view word, std::string_view text = {}) {
    if (_hasEnded) return;
    const std::string line = protocol::Line(word, text);
    // A page that has gone away reads nothing; its end is reported by `TakeEvents`.
    for (size_t sent = 0; sent < line.size();) {
      // `send` may take only part of a line, so the loop goes on from `sent`. MSG_NOSIGNAL turns a
      // vanished reader into an error instead of SIGPIPE.
      const ssize_t count = send(_socket, line.data() + sent, line.size() - sent, MSG_NOSIGNAL);
      if (count <= 0) return;
      sent += count;
    }
  }

  /// A page laid over the game's screen moves and changes size with it.
  void FollowTheScreen() {
    if (_shownPlace.parent == 0) return;
    const WebPagePlace now = _place();
    // Called with every `TakeEvents`, so a command goes out only on a change, for example "10 20
    // 800 600" for a page of 800 by 600 at 10, 20.
    if (now.position == _shownPlace.position && now.size == _shownPlace.size) return;
    _shownPlace = now;
    Send(protocol::kPlace, fmt::format("{} {} {} {}", now.position.x, now.position.y, now.size.x, now.size.y));
  }

  static std::optional<WebPageEvent> Parse(std::string_view line) {
    auto [word, text] = protocol::Split(line);
    if (word == protocol::kStarted) return WebPageEvent{WebPageEventKind::Started};
    if (word == protocol::kLoaded) return WebPageEvent{WebPageEventKind::Loaded};
    if (word == protocol::kMessage) return WebPageEvent{WebPageEventKind::Message, std::move(text)};
    if (word == protocol::kError) return WebPageEvent{WebPageEventKind::Error, std::move(text)};
    if (word == protocol::kHttpError) return WebPageEvent{WebPageEventKind::HttpError, std::move(text)};
    // Only the word is logged, not the text after it, which may hold content of the page.
    Log::Warning("The web view said what the game does not know: [{}]", word);
    return std::nullopt;
  }

  pid_t _child;
  int _socket;
  std::function<WebPagePlace()> _place;
  WebPagePlace _shownPlace;
  std::string _pending;
  bool _hasEnded = false;
  bool _hasSaidClosed = false;
};

}  // namespace

WebPageProcess::WebPageProcess(std::filesystem::path program, std::function<WebPagePlace()> place)
    : _program(std::move(program)), _place(std::move(place)) {}

bool WebPageProcess::IsAvailable() const { return HasDisplay() && access(_program.c_str(), X_OK) == 0; }

std::unique_ptr<WebPage> WebPageProcess::Open() {
  int ends[2];
  // Close-on-exec keeps both ends out of other programs. If a child inherited the game's end,
  // closing it here would no longer end the page's input. The copies that `dup2` makes below lose
  // the flag, so the page keeps its own two.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return nullptr;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);

  const WebPagePlace place = _place();
  std::vector<std::string> words{_program.string(), std::to_string(place.size.x), std::to_string(place.size.y)};
  // The child gets either three words (program, width, height) or, over a parent window, six:
  // left, top and the window id follow.
  if (place.parent != 0) {
    words.push_back(std::to_string(place.position.x));
    words.push_back(std::to_string(place.position.y));
    words.push_back(std::to_string(place.parent));
  }
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t child = 0;
  const int error = posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The child has its own copies now. Were this one left open, `recv` would never report the end
  // of the stream.
  close(ends[1]);
  if (error != 0) {
    Log::Warning("Cannot start {}: {}", words[0], std::generic_category().message(error));
    close(ends[0]);
    return nullptr;
  }
  // The place given on the command line is also the starting point for `FollowTheScreen`, so an
  // unmoved screen sends nothing.
  return std::make_unique<ProcessPage>(child, ends[0], _place, place);
}

}  // namespace platform
