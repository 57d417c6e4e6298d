#pragma once

#include <string>
#include <string_view>

/// How the game and the program that shows its web pages talk over two pipes: one line per command or event, a word,
/// a space and a text in which a backslash and a line break are escaped. Shared by both programs, so it is inline.
namespace platform::web_page_protocol {

inline std::string Escape(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '\\')
      escaped += "\\\\";
    else if (c == '\n')
      escaped += "\\n";
    else
      escaped += c;
  }
  return escaped;
}

inline std::string Unescape(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      ++i;
      plain += text[i] == 'n' ? '\n' : text[i];
    } else {
      plain += text[i];
    }
  }
  return plain;
}

inline std::string Line(std::string_view word, std::string_view text = {}) {
  return std::string(word) + " " + Escape(text) + "\n";
}

/// The word and the text of one line without its line break.
inline std::pair<std::string, std::string> Split(std::string_view line) {
  const size_t space = line.find(' ');
  if (space == std::string_view::npos) return {std::string(line), ""};
  return {std::string(line.substr(0, space)), Unescape(line.substr(space + 1))};
}

// The game's commands
inline constexpr std::string_view kLoad = "load";
inline constexpr std::string_view kShow = "show";
inline constexpr std::string_view kHide = "hide";
inline constexpr std::string_view kScript = "script";
inline constexpr std::string_view kClearCache = "clear-cache";
/// "left top width height", in points, of a page laid over the game's screen.
inline constexpr std::string_view kPlace = "place";
// The program's events
inline constexpr std::string_view kStarted = "started";
inline constexpr std::string_view kLoaded = "loaded";
inline constexpr std::string_view kMessage = "message";
inline constexpr std::string_view kError = "error";
inline constexpr std::string_view kHttpError = "http-error";

}  // namespace platform::web_page_protocol
