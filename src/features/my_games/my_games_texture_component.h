#pragma once

#include "features/my_games/lazy_texture_component.h"

namespace mivo {

/// A lazy picture of the my-games screen: a banner or a suggestion's icon.
class MyGamesTextureComponent : public LazyTextureComponent {
  ENGINE_TYPE(MyGamesTextureComponent);

 public:
  void SetGameId(int gameId) { _gameId = gameId; }
  int GetGameId() const { return _gameId; }

 protected:
  bool IsScreenOpen() const override;
  bool IsPointInsideScreenLoadingArea(Vector2 point) const override;
  void LogEmptyUrl() override;

 private:
  int _gameId = 0;
};

}  // namespace mivo
