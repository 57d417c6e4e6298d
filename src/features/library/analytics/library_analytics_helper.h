#pragma once

#include "cloud/analytics/analytics_context.h"
#include "framework/mivo.h"

namespace mivo {

struct LibraryGame;

namespace LibraryAnalyticsHelper {

/// Where on the library screen a game was met: the screen, its view, the game, whether it is installed, the row, the
/// game's place in it, the row's place, the row's look and whether it was the featured game. Empty without a game.
Context::Items CreateContext(const Shared<LibraryGame>& game, int sectionId);

/// Makes `context` current for the length of the call, and the one before it current again afterwards.
void WithContext(const Context::Items& context, const std::function<void()>& action);

}  // namespace LibraryAnalyticsHelper

}  // namespace mivo
