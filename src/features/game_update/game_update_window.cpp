/*
 * Opens the update window, animates it and leads to the store. `Open` creates the window for the
 * screen type and passes the cover and the required flag through `Init`; `OnStart` then loads the
 * cover. The close button and the call to action both play the closing animation before the window
 * ends, and after the latter `OpenStore` may call `Open` again with the same values.
 */
#include "features/game_update/game_update_window.h"

#include "cloud/analytics/event_data_factory.h"
#include "engine/particles/particle_system.h"
#include "features/library/data/library_data_manager.h"
#include "features/media/texture_component.h"
#include "framework/utils/logging.h"
#include "framework/utils/screen_type.h"
#include "framework/windows/window_manager.h"
#include "framework/windows/window_with_cat.h"

namespace mivo {

REGISTER_COMPONENT(GameUpdateWindow, Window, _windowWithCat, _textureComponent, _closeButton, _burstParticleSystems,
                   CloseWindow, OnCTAClick);

void GameUpdateWindow::Open(const std::string& coverUrl, bool isRequired, bool isReopening) {
  // Sent before the window is created, so the event counts even when opening fails below.
  if (!isReopening) GameUpdateEventDataFactory::Create(GameUpdateEventType::PopupOpen);
  const Ref<Window> window = WindowManager::instance->OpenWindow(WINDOW_FOLDER, ToString(Utils::GetScreenType()));
  if (!window) return Utils::SystemLogError("Window is null!");
  const Ref<GameUpdateWindow> gameUpdateWindow = window.As<GameUpdateWindow>();
  if (!gameUpdateWindow) return Utils::SystemLogError("gameUpdateWindow is null!");
  gameUpdateWindow->Init(coverUrl, isRequired);
}

// Has to run before `OnStart`, which reads `_coverUrl` once and loads no picture if it is empty.
void GameUpdateWindow::Init(const std::string& coverUrl, bool isRequired) {
  _coverUrl = coverUrl;
  _isRequired = isRequired;
  if (_closeButton) _closeButton->SetActive(!isRequired);
}

void GameUpdateWindow::OnCreate() { _windowWithCat->Init(); }

void GameUpdateWindow::OnStart() {
  _windowWithCat->PlayOpenAnimation();
  if (!_coverUrl.empty()) _textureComponent->LoadTexture(_coverUrl, COVER_FADE_SECONDS);
  FixBurstParticleSystemsGravity();
}

void GameUpdateWindow::FixBurstParticleSystemsGravity() {
  // A screen 1024 high gives 1024 / 2048 = 0.5, so the bursts get half of their gravity. The
  // factor is multiplied into the current value, so a second call on the same window would scale
  // it again.
  const float factor = static_cast<float>(Screen::GetHeight()) / REFERENCE_SCREEN_HEIGHT;
  for (const Ref<ParticleSystem>& burst : _burstParticleSystems) {
    if (burst) burst->GetSettings().gravity *= factor;
  }
}

void GameUpdateWindow::CloseWindow() {
  // A tap during a running tween is dropped before the event is sent, so it neither counts as a
  // click nor starts the closing animation again.
  if (_windowWithCat->IsTweenInProgress()) return;
  GameUpdateEventDataFactory::Create(GameUpdateEventType::CloseButtonClick);
  Window::CloseWindow();
  _windowWithCat->PlayCloseAnimation({this, [this] { CloseWindowEnd(); }});
}

void GameUpdateWindow::OnCTAClick() {
  if (_windowWithCat->IsTweenInProgress()) return;
  GameUpdateEventDataFactory::Create(GameUpdateEventType::CTAButtonClick);
  _windowWithCat->PlayCloseAnimation({this, [this] {
                                        // `OpenStore` still reads `_coverUrl` and `_isRequired`
                                        // after this call, so the object has to outlive
                                        // `CloseWindowEnd`.
                                        CloseWindowEnd();
                                        OpenStore();
                                      }});
}

void GameUpdateWindow::OpenStore() {
  const Shared<LibraryGame> game =
      LibraryDataManager::Instance ? LibraryDataManager::Instance->GetCurrentGame() : nullptr;
  // Without a current game there is no store page to ask for, so the window returns, even for an
  // optional update.
  if (!game) return Open(_coverUrl, _isRequired, /*isReopening=*/true);
  // The window is gone by the time the store answers, so the run owns the answer.
  LibraryDataManager::Instance->OpenGameInStore(
      game, /*showParentalGate=*/true, {TheRun(), [coverUrl = _coverUrl, isRequired = _isRequired](bool isSuccess) {
                                          // Only an optional update whose store visit succeeded
                                          // ends here. A required one reopens the window on
                                          // success as well.
                                          if (!isSuccess || isRequired)
                                            Open(coverUrl, isRequired, /*isReopening=*/true);
                                        }});
}

}  // namespace mivo
