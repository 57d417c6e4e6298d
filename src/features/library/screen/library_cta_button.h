#pragma once

#include <string>

#include "framework/mivo.h"

namespace engine {
class SpriteImage;
class Text;
}  // namespace engine

namespace mivo {

struct LibraryGame;

/// The call-to-action button of a game in the library: on the featured section and on the game's page.
namespace LibraryCTAButton {

/// The button's text key, and whether it shows the play icon.
struct Look {
  std::string textKey;
  bool isPlay = false;
};

/// An installed game plays, with the game page's play text; a game whose store entry is coming soon says so; any other
/// takes `storeTextKey`, to its store page.
Look ForGame(const LibraryGame& game, std::string storeTextKey);

/// The button's background follows the width of its text, with a margin, up to a maximum, never shrinking.
void FitToText(SpriteImage* background, Text* text);

}  // namespace LibraryCTAButton

}  // namespace mivo
