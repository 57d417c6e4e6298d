#pragma once

#include "framework/mivo.h"

// Actions on one of the maker's games from the library's catalogue. Both ask a grown-up first before the store.
namespace mivo {

/// Starts the game when it is installed, and else shows its store page.
class AFCOpenGameHandler : public Component {
  ENGINE_TYPE(AFCOpenGameHandler);

 public:
  void OpenGame();

 private:
  // Settings
  int _gameId = 0;
  /// What analytics says the game was opened from.
  std::string _context;
};

/// Shows the game's store page.
class AFCOpenGameInStoreHandler : public Component {
  ENGINE_TYPE(AFCOpenGameInStoreHandler);

 public:
  void OpenGameInStore();

 private:
  // Settings
  int _gameId = 0;
};

}  // namespace mivo
