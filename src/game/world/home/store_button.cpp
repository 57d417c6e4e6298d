/*
 * A click on the button makes its badge pop up, stay for three seconds and fade out. The badge
 * object is inactive between showings.
 */
#include "game/world/home/store_button.h"

#include "engine/tween/tween.h"
#include "engine/ui/sprite_image.h"
#include "game/core/layout/per_screen.h"

namespace game {

namespace {

constexpr float kStartScale = 0.3f;
constexpr float kTweenSeconds = 0.3f;
constexpr float kShownSeconds = 3;

}  // namespace

REGISTER_COMPONENT(StoreButtonBadge, Component);
REGISTER_COMPONENT(StoreButton, ButtonBase, _badge);

void StoreButtonBadge::OnCreate() {
  _image = GetComponent<SpriteImage>();
  // Position and scale are settled before _originalScale is read, so that Show() grows the badge
  // to its size for this screen.
  if (const auto place = GetComponent<PositionPerScreen>()) place->Position();
  if (const auto size = GetComponent<ScalePerScreen>()) size->Scale();
  _originalScale = GetObject().GetLocalScale();
  GetObject().SetActive(false);
}

void StoreButtonBadge::Show() {
  // Drops what an earlier Show() left pending, so that a second click restarts the three seconds.
  Tween::CancelAll(this);
  GetObject().SetActive(true);
  GetObject().SetLocalScale(_originalScale * kStartScale);
  _image->SetColor(Color::White());
  Tween::Scale(this, _originalScale, kTweenSeconds).With(Ease::OutBack);
  Tween::After(this, kShownSeconds, &StoreButtonBadge::FadeOut);
}

void StoreButtonBadge::FadeOut() {
  Tween::Fade(_image, 0, kTweenSeconds).OnComplete(this, [this] { GetObject().SetActive(false); });
}

}  // namespace game
