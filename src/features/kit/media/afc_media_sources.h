#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/mivo.h"

namespace mivo {

struct LibraryGame;

/// Where the kit's picture and video components find the address of what they show.
namespace AFCMediaSources {

/// The address that the feature data's localized text under `key` gives; none, with a log, when the key or the address
/// is blank.
std::optional<std::string> FromKey(std::string_view key);
/// The library catalogue's game of that id, whose addresses a component shows; none, with a log, when there is none.
Shared<LibraryGame> FromLibrary(int gameId);

}  // namespace AFCMediaSources

}  // namespace mivo
