/*
 * Loads a picture from an address and reports the result through events. PerformAction calls
 * LoadTexture, where a subclass finds the address, and LoadTextureFromUrl in the base then does
 * the loading. A lookup that finds no address ends with a log and does not reach the base, so
 * _onLoadFailed speaks only for loads that got that far.
 */
#include "features/kit/media/afc_texture_components.h"

#include "engine/core/strings.h"
#include "features/addressables/addressables_cloud_data.h"
#include "features/addressables/addressables_feature_base.h"
#include "features/library/data/library_data.h"
#include "features/library/data/library_data_manager.h"
#include "features/library/data/library_game.h"
#include "features/media/texture_component.h"
#include "framework/utils/logging.h"

namespace mivo {

REGISTER_COMPONENT(AFCTextureComponentBase, AFCMessageDrivenHandlerBase, _textureComponent, _fadeInDuration, _image,
                   _loadingObject, _onLoadSuccess, _onLoadFailed, LoadTexture, LoadTextureFromUrl);
REGISTER_COMPONENT(AFCTextureComponent, AFCTextureComponentBase, _key);
REGISTER_COMPONENT(AFCTextureComponentFromLibrary, AFCTextureComponentBase, _gameId, _textureType);

void AFCTextureComponentBase::LoadTextureFromUrl(std::string url) {
  _url = std::move(url);
  if (!_textureComponent) {
    Utils::SystemLogError("_textureComponent is null!");
    return _onLoadFailed();
  }
  _textureComponent->LoadTexture(_url, _fadeInDuration, {this, [this](bool isSuccess) {
                                                           // On failure the image and the loading object stay
                                                           // as they are.
                                                           if (!isSuccess) return _onLoadFailed();
                                                           // Enabled only now, so that the image is not
                                                           // switched on before its picture is there.
                                                           if (_image) _image->SetEnabled(true);
                                                           // Destroyed at the first success, so a later load
                                                           // finds no loading object and skips this step.
                                                           if (_loadingObject) _loadingObject->Destroy();
                                                           _onLoadSuccess();
                                                         }});
}

void AFCTextureComponent::LoadTexture() {
  if (Trim(_key).empty()) return Utils::SystemLogError("_key is null or white space!");
  const Shared<AddressablesCloudData>& data = *AddressablesFeatureBase::CurrentData;
  // The lookup needs somewhere to put the language, which is not used here.
  std::string languageCode;
  std::string url = data ? data->GetLocalizedText(_key, languageCode) : std::string();
  // Missing data gives an empty address and ends here as well.
  if (Trim(url).empty()) return Utils::SystemLogError("url is null or white space!");
  LoadTextureFromUrl(std::move(url));
}

void AFCTextureComponentFromLibrary::LoadTexture() {
  const Ref<LibraryDataManager>& library = LibraryDataManager::Instance;
  const Shared<LibraryGame> game =
      library && library->CurrentLibraryData ? library->CurrentLibraryData->GetGame(_gameId) : nullptr;
  if (!game) return Utils::SystemLogError(fmt::format("There is no game found with gameId[{}]", _gameId));
  // Each known type returns from its case, so the log below is reached only by a value outside the
  // enum, such as 7. The address is copied, which leaves the catalogue entry unchanged.
  switch (_textureType) {
    case TextureType::CoverPhoto: return LoadTextureFromUrl(game->coverPhotoUrl);
    case TextureType::Round: return LoadTextureFromUrl(game->roundUrl);
    case TextureType::Regular: return LoadTextureFromUrl(game->regularUrl);
    case TextureType::Icon: return LoadTextureFromUrl(game->iconUrl);
  }
  Utils::LogNoCaseFound("textureType", _textureType);
}

}  // namespace mivo
