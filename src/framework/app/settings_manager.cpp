/*
 * Publishes the settings on creation and hands their tables out on start.
 */
#include "framework/app/settings_manager.h"

#include "engine/input/input.h"
#include "framework/app/manager.h"
#include "framework/localization/localization_manager.h"
#include "framework/sound/background_music.h"
#include "framework/sound/sound_manager.h"
#include "framework/windows/window_manager.h"

namespace mivo {

REGISTER_COMPONENT(SettingsManager, Component, _settings, _extraSettings);

// Until this has run, MainSettings and ExtraSettings have no instance to read from.
void SettingsManager::OnCreate() { BecomeTheInstance(*this, instance); }

// Called from OnStart, not OnCreate, because it uses the other managers' instances unchecked and
// these are set in their own creation step.
void SettingsManager::InitExtraSettings() {
  Input::SetMultiTouchEnabled(_extraSettings->multiTouchEnabled);
  WindowManager::instance->AddNameBackScene(_extraSettings->nameBackScene);
  BackgroundMusic::instance->AddAudio(_extraSettings->backgroundMusics);
  SoundManager::instance->AddAudioEvents(_extraSettings->audioEvents);
  LocalizationManager::instance->InitSettings(_extraSettings->localizationSettings);
}

}  // namespace mivo
