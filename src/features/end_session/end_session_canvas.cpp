/*
 * Sets up the end-of-session screen in one of two forms, chosen by a setting: a cards controller
 * loaded for the screen type, or a default button. The controller is made on creation and gets its
 * content on start. Meanwhile the canvas listens for other screens opening and closing, and keeps
 * its own back handlers off while at least one of them is open.
 */
#include "features/end_session/end_session_canvas.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "features/end_session/end_session_cards_controller.h"
#include "features/end_session/end_session_layout.h"
#include "features/kit/actions/afc_app_event_sources.h"
#include "framework/app/global_events.h"
#include "framework/app/settings_manager.h"
#include "framework/utils/logging.h"
#include "framework/utils/stored_data.h"

namespace mivo {

REGISTER_COMPONENT(EndSessionCanvas, SceneButtonsCanvasBase, _shade, ShowCardsClose);

void EndSessionCanvas::OnCreate() {
  // Kept in a field so that OnCreate and OnStart take the same branch.
  _useNewEndSession = SettingsManager::ExtraSettings().useNewEndSession;
  SceneButtonsCanvasBase::OnCreate();
  if (_useNewEndSession) InstantiateCardsController();
  FitCanvasScalerToScreen(!_useNewEndSession);
  GlobalEvents::OnCoreSceneOpen.Add(this, &EndSessionCanvas::OnScreenOpen);
  GlobalEvents::OnCoreSceneClose.Add(this, &EndSessionCanvas::OnScreenClose);
  // The cards wait for what the service suggests before they come; a shade over nothing would only hold the scene up.
  if (_useNewEndSession && _shade) {
    // ShowShade fades from zero up to this alpha, so the value must be saved before the first fade
    // overwrites it.
    _shadeAlpha = _shade->GetColor().a;
    _shade->GetObject().SetActive(false);
  }
}

// Every back handler answers the key in turn, so one under a screen that takes the key would act as well: the cards
// would close beneath the library as the player leaves it.
void EndSessionCanvas::OnScreenOpen(const std::string& sceneName) {
  _coveringScreens.push_back(sceneName);
  // Only the first covering screen pauses the handlers. If a second opens above it, they are
  // already off, and they come back when both have closed.
  if (_coveringScreens.size() > 1) return;
  for (const Ref<AFCAndroidBackButtonHandler>& handler :
       GetObject().GetComponentsInChildren<AFCAndroidBackButtonHandler>(Include::Inactive)) {
    // A handler that was already off is not recorded, so closing the screens does not turn it on.
    if (!handler->IsEnabled()) continue;
    handler->SetEnabled(false);
    _pausedBackHandlers.push_back(handler);
  }
}

void EndSessionCanvas::OnScreenClose(const std::string& sceneName) {
  // A close removes one entry, so a name opened twice must close twice. A close without a matching
  // open changes nothing.
  const auto found = std::ranges::find(_coveringScreens, sceneName);
  if (found == _coveringScreens.end()) return;
  _coveringScreens.erase(found);
  if (!_coveringScreens.empty()) return;
  for (const Ref<AFCAndroidBackButtonHandler>& handler : std::exchange(_pausedBackHandlers, {})) {
    if (handler) handler->SetEnabled(true);
  }
}

void EndSessionCanvas::ShowShade(float seconds) {
  // A shade that is already active is fading or shown, and a second call must not start it again
  // from zero.
  if (!_shade || _shade->GetObject().IsActiveSelf()) return;
  _shade->SetAlpha(0);
  _shade->GetObject().SetActive(true);
  Tween::Fade(_shade, _shadeAlpha, seconds);
}

void EndSessionCanvas::InstantiateCardsController() {
  const std::string path = fmt::format("{}{}", CONTROLLER_PATH, ToString(Utils::GetScreenType()));
  const Ref<EndSessionCardsController> prefab = Templates::Load<EndSessionCardsController>(path);
  if (!prefab) return Utils::detail::LogMissingAsset(typeid(EndSessionCardsController), path);
  MyCardsController = Instantiate(*prefab, {.parent = GetObject()});
}

void EndSessionCanvas::ShowCardsClose(bool isShown) {
  if (!MyCardsController) return;
  if (const Ref<SceneObject> close = MyCardsController->GetObject().Find("Close")) close->SetActive(isShown);
}

void EndSessionCanvas::OnStart() {
  if (_useNewEndSession) {
    if (MyCardsController) MyCardsController->InitWithNextGameData();
  } else {
    CreateDefaultButtons();
    FitButtonsToScreen(Utils::GetScreenType());
  }
  _isReady = true;
}

void EndSessionCanvas::CreateDefaultButtons() {
  // If the bottom left was cleared before this canvas started, creating the button now would undo
  // that.
  if (EndSessionLayout::Instance && EndSessionLayout::Instance->IsClearBottomLeftCalled) return;
  _moreGamesButton = CreateButton(MORE_GAMES_BUTTON);
}

}  // namespace mivo
