#include "game/core/flow/loading_screen_manager.h"

#include "engine/input/event_system.h"
#include "framework/app/manager.h"
#include "game/core/camera/game_camera.h"
#include "game/core/flow/loading_screen_screen.h"

namespace game {

REGISTER_COMPONENT(LoadingScreenManager, Component, _screenTemplate);

void LoadingScreenManager::OnCreate() {
  if (BecomeTheInstance(*this, Instance)) Scenes::OnLoaded.Add(this, &LoadingScreenManager::OnSceneLoaded);
}

void LoadingScreenManager::StartSceneTransition(Callback<> onFadeComplete) {
  _suspendedInput.clear();
  Suspend(GameCamera::Current);
  Suspend(EventSystem::Current());
  _currentScreen = Instantiate(*_screenTemplate, {.parent = GetObject()});
  _currentScreen->Fade(true, std::move(onFadeComplete));
}

void LoadingScreenManager::CancelSceneTransition() {
  for (const Ref<Component>& input : _suspendedInput) {
    if (input) input->SetEnabled(true);
  }
  Uncover();
}

void LoadingScreenManager::OnSceneLoaded(Scene&, LoadMode mode) {
  // An overlay that opens during the fade is not the scene that is awaited.
  if (mode == LoadMode::Single) Uncover();
}

void LoadingScreenManager::Suspend(Ref<Component> input) {
  if (!input || !input->IsEnabled()) return;
  input->SetEnabled(false);
  _suspendedInput.push_back(input);
}

void LoadingScreenManager::Uncover() {
  if (_currentScreen) std::exchange(_currentScreen, nullptr)->Fade(false);
}

}  // namespace game
