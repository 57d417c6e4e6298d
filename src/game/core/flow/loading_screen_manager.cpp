#include "game/core/flow/loading_screen_manager.h"

#include "engine/device/device.h"
#include "engine/input/event_system.h"
#include "engine/render/graphics.h"
#include "framework/app/manager.h"
#include "game/core/camera/game_camera.h"
#include "game/core/flow/loading_screen_screen.h"

namespace game {

REGISTER_COMPONENT(LoadingScreenManager, Component, _screenTemplate);

namespace {

/// The small sprites that a frame behind the cover copies into the shared page, ahead of the view that will show them:
/// a few milliseconds' worth on a software renderer.
constexpr int kSpriteCopyTexelsEachFrame = 1 << 20;

/// True once there is nothing more to copy. A sprite whose page cannot be made shows without its picture, and must not
/// keep the cover up.
bool CopySpritesAhead(std::chrono::milliseconds pageWait) {
  try {
    return Graphics::CopySpritesAhead(kSpriteCopyTexelsEachFrame, pageWait);
  } catch (const std::exception& error) {
    Log::ErrorOnce(Log::Explain(error));
    return true;
  }
}

/// What the scenes before left free goes back to the system while the cover still hides the time it takes, so that
/// the game holds no more after many scene changes than after a few.
void ReturnFreeMemory() {
  if (Device* device = Services::Find<Device>()) device->ReturnFreeMemory();
}

}  // namespace

void LoadingScreenManager::OnCreate() {
  if (BecomeTheInstance(*this, Instance)) Scenes::OnLoaded.Add(this, &LoadingScreenManager::OnSceneLoaded);
}

void LoadingScreenManager::StartSceneTransition(Callback<> onFadeComplete) {
  StopAllRoutines();
  _suspendedInput.clear();
  Suspend(GameCamera::Current);
  Suspend(EventSystem::Current());
  // One that is still waiting to lift serves again.
  if (!_currentScreen) _currentScreen = Instantiate(*_screenTemplate, {.parent = GetObject()});
  _currentScreen->Fade(true, std::move(onFadeComplete));
}

void LoadingScreenManager::CancelSceneTransition() {
  for (const Ref<Component>& input : _suspendedInput) {
    if (input) input->SetEnabled(true);
  }
  Uncover();
}

void LoadingScreenManager::OnSceneLoaded(Scene&, LoadMode mode) {
  // An overlay that opens during the fade is not the scene that is awaited. A scene that came without the cover is on
  // show already, and waiting for its pictures would only stop it.
  if (mode != LoadMode::Single || !_currentScreen) return;
  // The screen is covered by now, and the scene behind waits for its pictures unseen.
  Graphics::SetCover(_currentScreen->GetObject());
  StartRoutine(UncoverWhenDrawable());
}

Routine LoadingScreenManager::UncoverWhenDrawable() {
  // By then the scene has also brought out what its save holds.
  co_await NextFrame();
  Graphics::PreparePages();
  const std::chrono::milliseconds wait = PageWaitEachFrame;
  // Once a run, the first cover also hides the driver making ready every kind of drawing that the game has, while
  // the workers decode the pages: no later scene then does it in its frames, nor holds more after its first visit.
  while (!Graphics::WarmUpKindsNeeded(wait)) co_await NextFrame();
  const double giveUpAt = Time::GetRealTime() + std::chrono::duration<double>(std::max(wait, kMostPageWait)).count();
  while (!Graphics::UploadPreparedPages(wait)) {
    if (Time::GetRealTime() >= giveUpAt || wait >= kMostPageWait) {
      Log::Warning("The pictures of the scene were not ready in time");
      ReturnFreeMemory();
      Uncover();
      co_return;
    }
    co_await NextFrame();
  }
  // So that no sweep of the view across the scene has a whole screen of them to copy at once.
  while (!CopySpritesAhead(wait) && Time::GetRealTime() < giveUpAt) co_await NextFrame();
  ReturnFreeMemory();
  Uncover();
}

void LoadingScreenManager::Suspend(Ref<Component> input) {
  if (!input || !input->IsEnabled()) return;
  input->SetEnabled(false);
  _suspendedInput.push_back(input);
}

void LoadingScreenManager::Uncover() {
  Graphics::SetCover(nullptr);
  if (_currentScreen) std::exchange(_currentScreen, nullptr)->Fade(false);
}

}  // namespace game
