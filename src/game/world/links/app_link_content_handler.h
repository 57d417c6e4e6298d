#pragma once

#include "game/game.h"

namespace mivo {
struct AppContentData;
}

namespace game {

/// What the game does with the content that another of the maker's apps links to: a link into game play opens the
/// world map. The game has no selection to focus, so it leaves such a link unused.
class AppLinkContentHandler : public Component {
  ENGINE_TYPE(AppLinkContentHandler);

 private:
  void OnCreate() override;
  static bool TryUse(const mivo::AppContentData& content);
};

}  // namespace game
