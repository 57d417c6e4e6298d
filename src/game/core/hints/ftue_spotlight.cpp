#include "game/core/hints/ftue_spotlight.h"

#include "engine/ui/graphic.h"
#include "framework/ui/widgets/ui_spotlight.h"
#include "game/core/camera/game_camera.h"

namespace game {

REGISTER_COMPONENT(FTUESpotlight, Component, _uiSpotlight, _hand);

namespace {

constexpr float kCloseInSeconds = 1;
constexpr float kHandSeconds = 0.45f;
constexpr float kHandPressedScale = 0.82f;

Ref<FTUESpotlight> shown;

/// The screen's diagonal, so that nothing is covered wherever the hole is.
float GetFullRadius() { return std::hypot(Screen::GetAspect(), 1.0f); }

}  // namespace

bool FTUESpotlight::IsOn() { return static_cast<bool>(shown); }

void FTUESpotlight::Stow() {
  if (_shownName) return;
  _shownName = GetObject().GetName();
  GetObject().SetName(*_shownName + " (stowed)");
  // Drawn clear, its pictures still count among those that the scene draws from.
  Graphic& shade = *GetComponent<Graphic>();
  Graphic& hand = *_hand->GetComponent<Graphic>();
  _shadeAlpha = shade.GetColor().a;
  _handAlpha = hand.GetColor().a;
  shade.SetAlpha(0);
  hand.SetAlpha(0);
  // With its spotlight material already, so that the way that it is drawn is made ready with the scene's too: the
  // renderer would otherwise prepare it in the frame that first shows it.
  _uiSpotlight->Init();
}

bool FTUESpotlight::TryAnimateIn(Vector2 position, float minRadius, Callback<> onComplete) {
  if (IsOn()) {
    GetObject().Destroy();
    return false;
  }
  const bool wasStowed = _shownName.has_value();
  if (wasStowed) {
    GetObject().SetName(*std::exchange(_shownName, std::nullopt));
    GetComponent<Graphic>()->SetAlpha(_shadeAlpha);
    _hand->GetComponent<Graphic>()->SetAlpha(_handAlpha);
  }
  shown = this;
  GetObject().SetAsLastSibling();
  _currentGameCamera = GameCamera::Current;
  SetWorldTouchable(false);

  _uiSpotlight->Init();
  // Stowed before its canvas was laid out, it is measured again.
  if (wasStowed) _uiSpotlight->SetSize();
  _uiSpotlight->SetPosition(position);
  SetRadius(GetFullRadius());
  TweenRadius(minRadius, kCloseInSeconds).OnComplete(std::move(onComplete));
  ShowHand(position);
  return true;
}

void FTUESpotlight::AnimateOut(bool destroyOnComplete, float duration) {
  _hand->SetActive(false);
  TweenRadius(GetFullRadius(), duration).OnComplete(this, [this, destroyOnComplete] {
    TurnOff();
    if (destroyOnComplete) GetObject().Destroy();
  });
}

void FTUESpotlight::SetRadius(float radius) { _uiSpotlight->SetRadius(radius); }

Tween FTUESpotlight::TweenRadius(float radius, float seconds) {
  _tween.Cancel();
  _tween = Tween::Value(this, _uiSpotlight->GetRadius(), radius, seconds)
               .With(Ease::OutExpo)
               .OnUpdate(this, &FTUESpotlight::SetRadius);
  return _tween;
}

void FTUESpotlight::ShowHand(Vector2 position) {
  Tween::CancelAll(_hand);
  _hand->SetActive(true);
  _hand->SetPosition(position);
  // It reaches out from the middle of the screen, so that it stays in view beside a button in a corner.
  const Vector2 fromMiddle = _hand->GetLocalPosition();
  const float offCentre = GetComponent<RectTransform>()->GetHeight() / 4;
  const Vector2 facing{fromMiddle.x > offCentre ? -1 : 1, fromMiddle.y < -offCentre ? -1 : 1};
  _hand->SetLocalScale(0);
  Tween::Scale(_hand, facing, kHandSeconds).With(Ease::OutBack).OnComplete(this, [this, facing] {
    Tween::Scale(_hand, facing * kHandPressedScale, kHandSeconds).With(Ease::InOutSine).PingPong();
  });
}

void FTUESpotlight::SetWorldTouchable(bool isTouchable) {
  if (!_currentGameCamera) return;
  _currentGameCamera->SetEnabled(isTouchable);
  _currentGameCamera->SetRaycasterEnabled(isTouchable);
}

void FTUESpotlight::TurnOff() {
  if (shown != this) return;
  shown = nullptr;
  SetWorldTouchable(true);
  _currentGameCamera = nullptr;
}

}  // namespace game
