#pragma once

#include "features/kit/core/afc_message_driven_handler_base.h"

namespace mivo {

class TextureComponent;

/// Shows a picture that the server names by address, fading it in, and then lets the template know how that went.
/// Each subclass finds the address in its own place.
class AFCTextureComponentBase : public AFCMessageDrivenHandlerBase {
  ENGINE_TYPE(AFCTextureComponentBase);

 public:
  void PerformAction() override { LoadTexture(); }
  virtual void LoadTexture() = 0;
  void LoadTextureFromUrl(std::string url);

 protected:
  std::string _url;

 private:
  // Settings
  Ref<TextureComponent> _textureComponent;
  float _fadeInDuration = 0.3f;
  Ref<Component> _image;
  Ref<SceneObject> _loadingObject;
  CallList _onLoadSuccess;
  CallList _onLoadFailed;
};

/// The address is the feature data's text for a key.
class AFCTextureComponent : public AFCTextureComponentBase {
  ENGINE_TYPE(AFCTextureComponent);

 public:
  void LoadTexture() override;

 private:
  // Settings
  std::string _key;
};

/// The address is one of the pictures of a game in the library's catalogue.
class AFCTextureComponentFromLibrary : public AFCTextureComponentBase {
  ENGINE_TYPE(AFCTextureComponentFromLibrary);

 public:
  ENGINE_NESTED_ENUM(TextureType, CoverPhoto = 0, Round = 1, Regular = 2, Icon = 3);

  void LoadTexture() override;

 private:
  // Settings
  int _gameId = 0;
  TextureType _textureType = TextureType::CoverPhoto;
};

}  // namespace mivo
