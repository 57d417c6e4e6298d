/*
 * Turns the program's arguments into options, or into an exit status once the parser has printed
 * its answer. Parsing fills the options in place; the rules that involve several options, and the
 * default profile, follow only when it has succeeded. Problems found on the way are thrown as the
 * parser's own errors, so that one handler reports them all.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "app/scratch_profile.h"
#include "app/script_player.h"
#include "app/version.h"
#include "engine/core/strings.h"
#include "engine/scene/content.h"

namespace app {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

// Gives nothing for text that is no number as well as for a number out of range; both limits are
// themselves allowed.
std::optional<int> ParseSide(std::string_view text) {
  const auto side = engine::ParseInt(text);
  if (!side || *side < kSmallestSide || *side > kLargestSide) return std::nullopt;
  return side;
}

void ReadSize(std::string_view text, Options& options) {
  const size_t cross = text.find('x');
  const auto width = ParseSide(text.substr(0, cross));
  // Without an "x" the position is the largest size_t, and adding 1 would wrap to 0: "800" would
  // then be read as 800 by 800. In "1280x720" the cross is at 4, so the height is read from 5.
  const auto height = cross == text.npos ? std::nullopt : ParseSide(text.substr(cross + 1));
  if (!width || !height) {
    throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", kSmallestSide, kLargestSide));
  }
  options.size = {*width, *height};
}

// A relative XDG_DATA_HOME is passed over in favour of HOME. Call this inside the parser's try
// block, since it throws a parse error when neither variable helps.
std::filesystem::path DefaultProfile() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && data[0] == '/') return std::filesystem::path(data) / "tavro-land";
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') return std::filesystem::path(home) / ".local/share/tavro-land";
  throw CLI::ValidationError("--profile", "needed, because neither XDG_DATA_HOME nor HOME is set");
}

}  // namespace

std::variant<Options, ExitStatus> ParseCommandLine(int argc, const char* const* argv, std::ostream& out,
                                                   std::ostream& errors) {
  Options options;
  options.contentFolders = {engine::Content::BesideProgram()};
  CLI::App parser("Tavro Land, an open-world play game for children.", "tavro");
  parser.set_version_flag("--version", fmt::format("Tavro Land {}", kVersion));
  parser.add_option("--profile", options.profile, "Where the game is saved (default: $XDG_DATA_HOME/tavro-land)")
      ->type_name("DIR");
  parser
      .add_option_function<std::string>(
          "--size", [&](const std::string& text) { ReadSize(text, options); }, "The window's size (default: 1280x720)")
      ->type_name("WxH");
  parser.add_option("--seed", options.seed, "Makes everything random repeatable")->type_name("N");
  parser.add_flag("--headless", options.isHeadless, "Run with no window and no sound");
  parser.add_flag(
      "--auto-play", options.isAutoPlay,
      "A bot plays in each place: it calls a friend by phone, makes it act and sits it down, again and again");
  parser.add_flag("--soak", options.isSoak,
                  "Fill the first place that opens with avatars and toys, and keep them busy. It wipes saves, so it "
                  "plays on a new profile that is removed at the exit, or on an empty --profile DIR");
  parser.add_option("--script", options.script, "Play the commands in FILE as fast as possible, then quit")
      ->check(CLI::ExistingFile.description(""))
      ->type_name("FILE");
  parser.footer(ScriptPlayer::DescribeCommands());

  try {
    parser.parse(argc, argv);
    // A soak without a profile passes, and its profile stays empty here: the launch code then
    // makes a scratch folder and fills in the path.
    if (options.isSoak && !options.profile.empty() && !ScratchProfile::IsScratch(options.profile)) {
      throw CLI::ValidationError("--soak",
                                 "wipes saves, so --profile must name an empty folder or one that a soak used");
    }
    // Looked up only after parsing, so --help and --version, which leave by an exception, work
    // even where no home folder is known.
    if (options.profile.empty() && !options.isSoak) options.profile = DefaultProfile();
  } catch (const CLI::ParseError& error) {
    // Help and version also arrive here as exceptions, but with exit code 0, so they count as
    // success; real mistakes become BadUsage.
    return parser.exit(error, out, errors) == 0 ? ExitStatus::Success : ExitStatus::BadUsage;
  }
  return options;
}

}  // namespace app
