#include "features/end_session/end_session_canvas.h"

#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "features/end_session/end_session_cards_controller.h"
#include "features/end_session/end_session_layout.h"
#include "framework/app/settings_manager.h"
#include "framework/utils/logging.h"
#include "framework/utils/stored_data.h"

namespace mivo {

REGISTER_COMPONENT(EndSessionCanvas, SceneButtonsCanvasBase, _shade, ShowCardsClose);

void EndSessionCanvas::OnCreate() {
  _useNewEndSession = SettingsManager::ExtraSettings().useNewEndSession;
  SceneButtonsCanvasBase::OnCreate();
  if (_useNewEndSession) InstantiateCardsController();
  FitCanvasScalerToScreen(!_useNewEndSession);
  // The cards wait for what the service suggests before they come; a shade over nothing would only hold the scene up.
  if (_useNewEndSession && _shade) {
    _shadeAlpha = _shade->GetColor().a;
    _shade->GetObject().SetActive(false);
  }
}

void EndSessionCanvas::ShowShade(float seconds) {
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
  if (EndSessionLayout::Instance && EndSessionLayout::Instance->IsClearBottomLeftCalled) return;
  _moreGamesButton = CreateButton(MORE_GAMES_BUTTON);
}

}  // namespace mivo
