/*
 * Fills one tile of the languages screen from a country and its languages. Sync stores both, sets
 * the flag, and then shows either the picture of a single language or a count of several. A tap
 * sends the tile itself through a static event, so the listener reads the country and languages
 * back from it. Sync lifts the template's grey look but never restores it, so it expects a freshly
 * made tile.
 */
#include "framework/localization/screen/flag_cube_controller.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_image.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/localized_text.h"
#include "framework/utils/stored_data.h"

namespace mivo {

namespace {

constexpr std::string_view kFallbackCaption = "lang_en_text";
constexpr float kCaptionWidth = 180;
/// A caption that is only a little too wide keeps its size.
constexpr float kShrinkBelow = 0.8f;

std::string PathOf(std::string_view picture) {
  return fmt::format("{}{}", FlagCubeController::FLAGS_RESOURCES_PATH, picture);
}

}  // namespace

REGISTER_COMPONENT(FlagCubeController, Component, _flag, _text, _button, _selected, _soon, _langsCountText, OnTap);

Shared<Sprite> FlagCubeController::LoadFlag(const Country& country) {
  return Utils::LoadFromResources<Sprite>(PathOf(country.flagAssetName));
}

void FlagCubeController::Sync(const Country& country, const SupportedLanguages& languages) {
  _country = country;
  _languages = languages;
  _flag->SetSprite(LoadFlag(country));
  languages.size() == 1 ? ShowCaption(languages.front()) : ShowCount();

  // One localized language is enough to keep the tile active. With none, or with an empty list, it
  // stays grey and cannot be tapped.
  if (std::ranges::none_of(languages, &SupportedLanguage::isLocalaized)) return _button->SetInteractable(false);
  _soon->SetActive(false);
  _flag->SetMaterial(nullptr);
  _text->SetMaterial(nullptr);
}

void FlagCubeController::ShowCaption(const SupportedLanguage& language) {
  const Shared<Sprite> caption = Resources::TryLoad<Sprite>(PathOf(language.textAssetName));
  _text->SetSprite(caption ? caption : Utils::LoadFromResources<Sprite>(PathOf(kFallbackCaption)));
  _text->SetNativeSize();
  // The width is that of the picture's native size, so it is read after SetNativeSize. A caption
  // 300 wide gives 0.6 and shrinks to 180; one 200 wide gives 0.9 and is left alone.
  const float scale = kCaptionWidth / _text->GetComponent<RectTransform>()->GetWidth();
  if (scale < kShrinkBelow) _text->GetObject().SetLocalScale(scale);
}

void FlagCubeController::ShowCount() {
  _text->GetObject().SetActive(false);
  _langsCountText->GetObject().SetActive(true);
  const LocalizedSentence sentence = LocalizationManager::instance->GetLocalizedSentence("languages");
  _langsCountText->ChangeText(sentence.Format({std::to_string(_languages.size())}));
}

}  // namespace mivo
