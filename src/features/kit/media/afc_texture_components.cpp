#include "features/kit/media/afc_texture_components.h"

#include "features/kit/media/afc_media_sources.h"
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
                                                           if (!isSuccess) return _onLoadFailed();
                                                           if (_image) _image->SetEnabled(true);
                                                           if (_loadingObject) _loadingObject->Destroy();
                                                           _onLoadSuccess();
                                                         }});
}

void AFCTextureComponent::LoadTexture() {
  if (std::optional<std::string> url = AFCMediaSources::FromKey(_key)) LoadTextureFromUrl(std::move(*url));
}

void AFCTextureComponentFromLibrary::LoadTexture() {
  const Shared<LibraryGame> game = AFCMediaSources::FromLibrary(_gameId);
  if (!game) return;
  switch (_textureType) {
    case TextureType::CoverPhoto: return LoadTextureFromUrl(game->coverPhotoUrl);
    case TextureType::Round: return LoadTextureFromUrl(game->roundUrl);
    case TextureType::Regular: return LoadTextureFromUrl(game->regularUrl);
    case TextureType::Icon: return LoadTextureFromUrl(game->iconUrl);
  }
  Utils::LogNoCaseFound("textureType", _textureType);
}

}  // namespace mivo
