#pragma once

#include "framework/localization/languages.h"

namespace engine {
class Button;
class Sprite;
class SpriteImage;
}  // namespace engine

namespace mivo {

class LocalizedText;

/// A tile of the languages screen: a country with all its languages, or with one. Its template is grey and says "soon".
class FlagCubeController : public Component {
  ENGINE_TYPE(FlagCubeController);

 public:
  static constexpr std::string_view FLAGS_RESOURCES_PATH = "MivoCore/Art/flags/";
  static inline StaticEvent<FlagCubeController&> OnTapLanguage;

  static Shared<Sprite> LoadFlag(const Country& country);

  void Sync(const Country& country, const SupportedLanguages& languages);
  const Country& GetCountry() const { return _country; }
  const SupportedLanguages& GetLanguages() const { return _languages; }

  void Select() { _selected->SetActive(true); }
  void Deselect() { _selected->SetActive(false); }
  void OnTap() { OnTapLanguage(*this); }

 private:
  void ShowCaption(const SupportedLanguage& language);
  void ShowCount();

  // Settings
  Ref<SpriteImage> _flag;
  Ref<SpriteImage> _text;
  Ref<Button> _button;
  Ref<SceneObject> _selected;
  Ref<SceneObject> _soon;
  Ref<LocalizedText> _langsCountText;

  Country _country;
  SupportedLanguages _languages;
};

}  // namespace mivo
