#pragma once

#include <string>

#include "framework/mivo.h"

namespace engine {
class RectTransform;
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

/// Sets the icon beside the label's text, after it in reading order: on its right, or on its left in a language read
/// from the right. The label's box moves, keeping its width, so that the text and the icon stand together in the
/// middle of the button, and a long text never runs under the icon.
void PlaceIcon(RectTransform& icon, Text& label, float y);

}  // namespace LibraryCTAButton

}  // namespace mivo
