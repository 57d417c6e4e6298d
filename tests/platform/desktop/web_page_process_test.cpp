/*
 * Opens a web page in a helper process on a virtual X display and checks that its window takes the
 * place it is given, and the next one when that changes. The test and the page share one
 * WebPagePlace, and xdotool reports where the X server has put the window. As the helper works on
 * its own time, both the window's appearance and its position are polled.
 */
#include "platform/desktop/web_page_process.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

#include "engine/core/strings.h"
#include "support/shell_command.h"
#include "support/virtual_display.h"

namespace {

using namespace std::chrono_literals;
using platform::WebPagePlace;
using testing_support::RunShell;

/// The window's top left corner as the X server has it, "x,y".
std::string PositionOf(const std::string& window) {
  const std::string output = RunShell("xdotool getwindowgeometry " + window).output;
  const size_t start = output.find("Position: ");
  // Without a position the whole output is handed back, so a failed comparison shows what xdotool
  // said.
  if (start == std::string::npos) return output;
  const size_t from = start + std::string_view("Position: ").size();
  return output.substr(from, output.find(' ', from) - from);
}

/// The first line of xdotool's output that is a window's number: it may also print warnings.
std::string FirstWindowId(const std::string& output) {
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    line = std::string(engine::Trim(line));
    if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) return line;
  }
  return {};
}

std::string WaitForPosition(const std::string& window, std::string_view wanted) {
  std::string position;
  // Gives up after 200 tries of 50 ms, about 10 seconds, and returns the last position seen for
  // the caller to compare.
  for (int tries = 0; tries < 200 && (position = PositionOf(window)) != wanted; ++tries)
    std::this_thread::sleep_for(50ms);
  return position;
}

TEST(WebPageProcessTest, APageOverTheGamesScreenFollowsItWhenTheWindowMoves) {
  const testing_support::VirtualDisplay display;
  const std::string root(engine::Trim(RunShell("xdotool search --maxdepth 0 --name ''").output));
  ASSERT_FALSE(root.empty());
  auto place = std::make_shared<WebPagePlace>(
      WebPagePlace{.parent = std::stoul(root), .position = {10, 20}, .size = {300, 400}});
  platform::WebPageProcess backend(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tavro_web_view",
                                   [place] { return *place; });
  ASSERT_TRUE(backend.IsAvailable());
  const std::unique_ptr<engine::WebPage> page = backend.Open();
  ASSERT_TRUE(page);
  page->Load("about:blank");
  page->SetVisible(true);
  std::string window;
  for (int tries = 0; tries < 200 && window.empty(); ++tries) {
    window = FirstWindowId(RunShell("xdotool search --onlyvisible --name 'Tavro Land'").output);
    if (window.empty()) std::this_thread::sleep_for(50ms);
  }
  ASSERT_FALSE(window.empty());
  EXPECT_EQ(WaitForPosition(window, "10,20"), "10,20");

  place->position = {200, 150};
  // Only the shared place has changed so far; this call lets the page ask for it again and move
  // its window.
  page->TakeEvents();
  EXPECT_EQ(WaitForPosition(window, "200,150"), "200,150");
}

}  // namespace
