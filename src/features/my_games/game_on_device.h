#pragma once

#include "framework/ui/button_base.h"

namespace mivo {

struct LibraryGame;
class MyGamesTextureComponent;

/// The banner of an installed game on the carousel. A tap opens that game, or goes home for this one.
class MyGamesBanner : public ButtonBase {
  ENGINE_TYPE(MyGamesBanner);

 public:
  void Init(int gameId, int position);
  const Ref<MyGamesTextureComponent>& GetTextureComponent() const { return _textureComponent; }
  int GetGameId() const { return _gameId; }

 protected:
  void OnCreate() override;
  void OnClick() override;

 private:
  Ref<MyGamesTextureComponent> _textureComponent;
  Shared<LibraryGame> _libraryGame;
  int _gameId = 0;
  int _bunnerPosition = 0;
};

/// One box of the my-games carousel.
class GameOnDevice : public Component {
  ENGINE_TYPE(GameOnDevice);

 public:
  static constexpr float ITEM_READY_DELAY = 0.02f;

  int GameId = 0;

  void SetGameID(int id);
  const Ref<MyGamesBanner>& GetBanner() const { return _gameBanner; }

 private:
  // Settings
  Ref<MyGamesBanner> _gameBanner;
};

}  // namespace mivo
