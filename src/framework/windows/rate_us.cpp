/*
 * Turns a click on a face into either a rating of the app or a stored mark against further offers,
 * then closes. Clicks are ignored during an animation, while CloseWindow may come at any time and
 * works once. The object is destroyed when the closing animation ends, but listeners hear of the
 * close as it starts.
 */
#include "framework/windows/rate_us.h"

#include "cloud/analytics/event_data_factory.h"
#include "engine/storage/stored_settings.h"
#include "framework/utils/rating.h"
#include "framework/windows/window_manager.h"
#include "framework/windows/window_with_cat.h"

namespace mivo {

namespace {
constexpr int kLowestGoodRating = 3;
}

REGISTER_COMPONENT(RateUs, Window, _windowWithCat, OnEmojiClick, OnCloseButtonClick);

Ref<Window> RateUs::OpenWindow() {
  return WindowManager::instance->OpenWindow("RateUs/RateUs_", Utils::IsLandscape() ? "Landscape" : "Portrait");
}

void RateUs::OnCreate() { _windowWithCat->Init(); }

void RateUs::OnStart() {
  // A close may come before the start, and the opening would then play over it.
  if (!_isClosing) _windowWithCat->PlayOpenAnimation();
}

void RateUs::OnEmojiClick(int number) {
  if (_windowWithCat->IsTweenInProgress()) return;
  RateUsEventDataFactory::Create(RateUsEventType::EmojiClick, std::to_string(number));
  if (number >= kLowestGoodRating) {
    Utils::RateAppDirect();
  } else {
    StoredSettings::SetInt(Utils::HIDE_RATE_US_FOREVER_KEY, 1);
    HideRateUsForeverHandler();
  }
  CloseWindow();
}

void RateUs::OnCloseButtonClick() {
  if (_windowWithCat->IsTweenInProgress()) return;
  RateUsEventDataFactory::Create(RateUsEventType::CloseClick);
  CloseWindow();
}

void RateUs::CloseWindow() {
  // A second call, such as the back key during the closing animation, would announce the close and
  // play its sound again.
  if (std::exchange(_isClosing, true)) return;
  Window::CloseWindow();
  _windowWithCat->PlayCloseAnimation({this, [this] { CloseWindowEnd(); }});
  OnButtonClick(false);
}

}  // namespace mivo
