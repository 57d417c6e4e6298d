/*
 * Hands a configured game id to the library that AFCLibrary::Find gives, and ends without a word
 * of its own when there is none. Opening passes the id on as it is, while the store page needs the
 * game itself, looked up first.
 */
#include "features/kit/actions/afc_open_game_handlers.h"

#include "features/kit/core/afc_library.h"
#include "features/library/data/library_data.h"
#include "features/library/data/library_data_manager.h"
#include "framework/utils/logging.h"

namespace mivo {

REGISTER_COMPONENT(AFCOpenGameHandler, Component, _gameId, _context, OpenGame);
REGISTER_COMPONENT(AFCOpenGameInStoreHandler, Component, _gameId, OpenGameInStore);

void AFCOpenGameHandler::OpenGame() {
  if (LibraryDataManager* library = AFCLibrary::Find(this))
    library->OpenGame(_gameId, true, std::nullopt, {}, _context);
}

void AFCOpenGameInStoreHandler::OpenGameInStore() {
  LibraryDataManager* library = AFCLibrary::Find(this);
  if (!library) return;
  // Missing library data and a missing game both come out as null, so the one error below covers
  // both.
  const Shared<LibraryGame> game =
      library->CurrentLibraryData ? library->CurrentLibraryData->GetGame(_gameId) : nullptr;
  if (!game) return Utils::SystemLogError(fmt::format("OpenGameInStore: game is null for gameId[{}]", _gameId), this);
  library->OpenGameInStore(game, true, {}, "");
}

}  // namespace mivo
