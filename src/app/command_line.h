#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace app {

/// The program's exit statuses.
enum class ExitStatus { Success = 0, Failure = 1, BadUsage = 2 };

/// What the command line asks for.
struct Options {
  std::filesystem::path profile;
  engine::Vector2Int size{1280, 720};
  std::optional<uint64_t> seed;
  bool isHeadless = false;
  /// A bot plays in every level that opens.
  bool isAutoPlay = false;
  /// Soaks the first place that opens (see `tools::LevelQAManager`). It plays on a scratch profile, which is new and
  /// removed at the exit unless `profile` names one.
  bool isSoak = false;
  /// Empty when a person plays.
  std::filesystem::path script;
  /// No option sets these: they are the content beside the program, unless a test plays its own.
  std::vector<std::filesystem::path> contentFolders;
};

/// The options; or, after printing the help, the version or what is wrong, the status to exit with.
std::variant<Options, ExitStatus> ParseCommandLine(int argc, const char* const* argv, std::ostream& out,
                                                   std::ostream& errors);

}  // namespace app
