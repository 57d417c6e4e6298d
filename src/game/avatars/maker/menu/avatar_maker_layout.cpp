/*
 * Slides the menus and the avatar between two horizontal places each, and keeps a shade aligned
 * with the menus. Each new slide cancels the one before and starts from wherever that left off.
 */
#include "game/avatars/maker/menu/avatar_maker_layout.h"

#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "framework/utils/timers.h"

namespace game {

REGISTER_COMPONENT(AvatarMakerMenu, Component, Animate);
REGISTER_COMPONENT(AvatarMakerPositioningScript, Component, _centeredXPosition, Init, Animate);
REGISTER_COMPONENT(AvatarMakerHaze, Component, _finalParent, _hazePosition);

namespace {
constexpr float kMenuAwayX = 1000;
constexpr float kMenuSeconds = 0.35f;
constexpr float kCenteringSeconds = 0.65f;
}  // namespace

void AvatarMakerMenu::Animate(bool isAway) {
  const Ref<RectTransform> rect = GetComponent<RectTransform>();
  Tween::CancelAll(this);
  Tween::MoveAnchored(rect, {isAway ? kMenuAwayX : 0, rect->GetAnchoredPosition().y}, kMenuSeconds);
}

void AvatarMakerPositioningScript::Animate(bool isCentered) {
  Tween::CancelAll(this);
  // Init must have run before the avatar is sent back, or it would return to 0.
  Tween::MoveLocalX(this, isCentered ? _centeredXPosition : _initialXPosition, kCenteringSeconds);
}

void AvatarMakerHaze::OnStart() {
  Utils::ExecuteAfterEndOfFrame(*this, [this] {
    GetObject().SetParent(_finalParent);
    GetObject().SetAsFirstSibling();
  });
}

void AvatarMakerHaze::OnLateFrame() {
  // Under its own parent the shade doesn't move with the menus, so it copies the marker object's x
  // every frame.
  const float x = _hazePosition->GetPosition().x;
  if (GetObject().GetPosition().x != x) GetObject().SetX(x);
}

}  // namespace game
