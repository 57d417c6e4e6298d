/*
 * Runs the languages screen as one container of tiles with two views: all countries, or the
 * languages of one. Each change of view clears the container and fills it again, and the back
 * button is active only in the second view. Taps arrive through the tiles' static event; a tile
 * with one language makes the choice, and any other opens its languages. A new choice goes to
 * LocalizationManager before the scene underneath is loaded again.
 */
#include "framework/localization/screen/languages_controller.h"

#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/screen/flag_cube_controller.h"
#include "framework/windows/window_manager.h"

namespace mivo {

namespace {

constexpr float kAppearSeconds = 0.4f;
constexpr float kCloseButtonScale = 0.7f;

// Running tweens are cancelled first, since one left over would go on changing the scale that is
// set to 0 here.
void AnimatePopIn(SceneObject& object, float delay, float endScale) {
  Tween::CancelAll(object);
  object.SetLocalScale(0);
  Tween::Scale(object, endScale, kAppearSeconds).Delay(delay).With(Ease::OutBack);
}

void FadeIn(Graphic& graphic) {
  // The alpha set in the scene is the target, so it is read before it is zeroed. A background at
  // 0.6 fades from 0 to 0.6, not to 1.
  const float alpha = graphic.GetColor().a;
  graphic.SetAlpha(0);
  Tween::Fade(&graphic, alpha, kAppearSeconds).With(Ease::Linear);
}

// Both parts must match: the same language under another country is not the current choice.
bool IsCurrent(const Country& country, const SupportedLanguage& language) {
  const LocalizationManager& manager = *LocalizationManager::instance;
  return country == manager.GetCurrentCountry() && language.languageKey == manager.GetCurrentLanguage().languageKey;
}

}  // namespace

REGISTER_COMPONENT(LanguagesController, Component, _flagCube, _flagsContainer, _bg, _title, _xButton, _backButton,
                   OnTapBack, Close);

void LanguagesController::OnCreate() {
  FlagCubeController::OnTapLanguage.Add(this, &LanguagesController::OnTapFlag);
  // Unhandled, the key would act on the scene underneath and offer to leave the app.
  WindowManager::OnBackButtonAction.Add(this, [this] {
    // The back button's own state tells which view is open, so the key steps back from languages
    // to countries and closes the screen from there.
    _backButton->IsActiveSelf() ? OnTapBack() : Close();
    return true;
  });
}

void LanguagesController::OnStart() {
  FillAllFlags();
  AnimatePopIn(*_flagsContainer, 0, 1);
  FadeIn(*_bg);
  FadeIn(*_title);
  // The close button waits until the flags have popped in: it starts at 0.4 s and is done at 0.8
  // s.
  AnimatePopIn(*_xButton, kAppearSeconds, kCloseButtonScale);
}

void LanguagesController::OnTapFlag(FlagCubeController& cube) {
  if (cube.GetLanguages().size() != 1) return FillLanguagesOf(cube);

  const SupportedLanguage& language = cube.GetLanguages().front();
  if (IsCurrent(cube.GetCountry(), language)) return Close();
  LocalizationManager::instance->SetLanguage(cube.GetCountry(), language);
  // This screen was added on top, so the first loaded scene is the one underneath.
  Scenes::Load(Scenes::GetLoaded().front()->GetName());
}

void LanguagesController::OnTapBack() {
  ClearFlags();
  FillAllFlags();
  _backButton->SetActive(false);
}

void LanguagesController::Close() { Scenes::Unload(kSceneName); }

void LanguagesController::FillAllFlags() {
  const LocalizationManager& manager = *LocalizationManager::instance;
  for (const auto& [country, languages] : manager.GetSupportedCountries()) {
    if (!languages.empty()) AddCube(country, languages, country == manager.GetCurrentCountry());
  }
}

void LanguagesController::FillLanguagesOf(const FlagCubeController& countryCube) {
  ClearFlags();
  // The tapped tile is among those just cleared, but it lives until the end of the frame, so its
  // country and languages can still be read.
  const Country& country = countryCube.GetCountry();
  for (const SupportedLanguage& language : countryCube.GetLanguages())
    AddCube(country, {language}, IsCurrent(country, language));
  _backButton->SetActive(true);
}

void LanguagesController::AddCube(const Country& country, const SupportedLanguages& languages, bool isSelected) {
  FlagCubeController& cube = Instantiate(*_flagCube, {.parent = _flagsContainer});
  cube.Sync(country, languages);
  isSelected ? cube.Select() : cube.Deselect();
}

void LanguagesController::ClearFlags() {
  for (const Ref<SceneObject>& cube : _flagsContainer->GetChildren()) {
    // It would otherwise keep its place in the layout for the rest of the frame.
    cube->SetActive(false);
    cube->Destroy();
  }
}

}  // namespace mivo
