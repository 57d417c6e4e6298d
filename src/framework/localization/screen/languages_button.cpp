/*
 * Puts the current country's flag on the button once, at start, and on a click loads the languages
 * scene additively, so that the scene underneath stays loaded while the player chooses.
 */
#include "framework/localization/screen/languages_button.h"

#include "engine/ui/sprite_image.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/screen/flag_cube_controller.h"
#include "framework/localization/screen/languages_controller.h"

namespace mivo {

REGISTER_COMPONENT(LanguagesButton, ButtonBase, _flag);

void LanguagesButton::OnStart() {
  _flag->SetSprite(FlagCubeController::LoadFlag(LocalizationManager::instance->GetCurrentCountry()));
}

void LanguagesButton::OnClick() { Scenes::Load(LanguagesController::kSceneName, LoadMode::Additive); }

}  // namespace mivo
