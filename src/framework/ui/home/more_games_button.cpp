#include "framework/ui/home/more_games_button.h"

#include "framework/sound/sound_manager.h"
#include "framework/utils/platform.h"

namespace mivo {

REGISTER_COMPONENT(MoreGamesButton, SlidingButton, _logo, _moreGamesLogo);

void MoreGamesButton::OnCreate() {
  SlidingButton::OnCreate();
  if (!Utils::IsAndroid()) return;
  _logo->SetSprite(_moreGamesLogo);
  _logo->SetNativeSize();
}

void MoreGamesButton::OnClick() {
  SoundManager::instance->Play("Library_ButtonClick");
  OnClickAction();
}

}  // namespace mivo
