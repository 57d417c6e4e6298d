#include "framework/app/settings_manager.h"

#include "engine/input/input.h"
#include "framework/app/manager.h"

namespace mivo {

REGISTER_COMPONENT(SettingsManager, Component, _settings, _extraSettings);

void SettingsManager::OnCreate() { BecomeTheInstance(*this, instance); }

void SettingsManager::InitExtraSettings() { Input::SetMultiTouchEnabled(_extraSettings->multiTouchEnabled); }

}  // namespace mivo
