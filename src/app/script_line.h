#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/target.h"

// These throw `PlayError` for what they cannot read.
namespace app {

/// The words of one line of a script. Double quotes keep spaces in a word; `#` outside them starts a comment.
std::vector<std::string> SplitScriptLine(std::string_view line);

/// From 0 to a day.
float ParseSeconds(std::string_view word);
int ParseFinger(std::string_view word);
/// "x,y" is a point on the screen, "@x,y" one in the world, and anything else an object's name or path.
Target ParseTarget(std::string_view word);

}  // namespace app
