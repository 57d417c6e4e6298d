/*
 * Looks up a media address by key in the current feature data, or a game by id in the library
 * catalogue. Both lookups log a failure and return an empty result, which the caller must test
 * before use.
 */
#include "features/kit/media/afc_media_sources.h"

#include "engine/core/strings.h"
#include "features/addressables/addressables_cloud_data.h"
#include "features/addressables/addressables_feature_base.h"
#include "features/library/data/library_data.h"
#include "features/library/data/library_data_manager.h"
#include "features/library/data/library_game.h"
#include "framework/utils/logging.h"

namespace mivo {

std::optional<std::string> AFCMediaSources::FromKey(std::string_view key) {
  if (Trim(key).empty()) {
    Utils::SystemLogError("_key is null or white space!");
    return std::nullopt;
  }
  const Shared<AddressablesCloudData>& data = *AddressablesFeatureBase::CurrentData;
  std::string languageCode;
  std::string url = data ? data->GetLocalizedText(key, languageCode) : std::string();
  // Missing data arrives here as an empty string. Trim serves only the test, and the address is
  // returned with its spaces.
  if (Trim(url).empty()) {
    Utils::SystemLogError("url is null or white space!");
    return std::nullopt;
  }
  return url;
}

Shared<LibraryGame> AFCMediaSources::FromLibrary(int gameId) {
  const Ref<LibraryDataManager>& library = LibraryDataManager::Instance;
  // A missing manager, missing catalogue data and an unknown id all end in the same null and log.
  Shared<LibraryGame> game =
      library && library->CurrentLibraryData ? library->CurrentLibraryData->GetGame(gameId) : nullptr;
  if (!game) Utils::SystemLogError(fmt::format("There is no game found with gameId[{}]", gameId));
  return game;
}

}  // namespace mivo
