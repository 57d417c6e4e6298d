#pragma once

#include "framework/mivo.h"

namespace engine {
class SpriteImage;
class Text;
}  // namespace engine

namespace mivo {

struct LibraryGame;

/// The corner badges of a game's tile: new or the editor's choice, and the top-ten badge beside either.
class LibraryGameBadge : public Component {
  ENGINE_TYPE(LibraryGameBadge);

 public:
  void Init(const Shared<LibraryGame>& game);

 private:
  // Settings
  Ref<SpriteImage> _image;
  Ref<Text> _text;
  Ref<SpriteImage> _top10Image;
  Ref<Text> _top10Text;
};

}  // namespace mivo
