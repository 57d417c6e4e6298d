/*
 * Collects digits until each text slot holds one, then judges the year by the age it gives. A
 * wrong year shakes the panel and clears the digits for another try; a right one or the close
 * button shrinks the panel, and the outcome is announced once it has gone. One tween serves both
 * motions, and taps are dropped while it runs.
 */
#include "framework/windows/gates/parental_gate_date.h"

#include "cloud/analytics/event_data_factory.h"
#include "engine/core/strings.h"
#include "framework/sound/sound_manager.h"
#include "framework/windows/screen_fit.h"
#include "framework/windows/window_manager.h"

namespace mivo {

namespace {

// Neither age itself passes.
constexpr int kAdultAge = 18;
constexpr int kImpossibleAge = 120;

constexpr float kMotionSeconds = 0.3f;
constexpr float kShakeDegrees = -10;
constexpr ScreenFit kFits[] = {
    {ScreenType::LandscapeTablet, 0.608f, {0, -11}},
    {ScreenType::Wide, 0.845f, {0, -15.5f}},
    {ScreenType::PortraitTablet, 0.6f, {-14, 24}},
    {ScreenType::Tall, 0.9f, {0, -20}},
};

}  // namespace

REGISTER_COMPONENT(ParentalGateDate, ParentalGate, _window, _dateDigitsTexts, OnTapNumber, OnTapUndo, OnTapClose);

void ParentalGateDate::OnCreate() {
  ApplyScreenFit(*_window, kFits);
  // Taken after the fit, as these are the values that SetTask restores before each try.
  _startScale = _window->GetLocalScale();
  _startRotation = _window->GetLocalRotation();
}

void ParentalGateDate::SetTask() {
  // The panel may still be at scale 0 from the last use, or turned by an unfinished shake.
  _motion.Cancel();
  _window->SetLocalScale(_startScale);
  _window->SetLocalRotation(_startRotation);
  ShowDigits("");
}

void ParentalGateDate::ShowDigits(std::string digits) {
  _digits = std::move(digits);
  for (size_t i = 0; i < _dateDigitsTexts.size(); ++i) {
    _dateDigitsTexts[i]->SetText(i < _digits.size() ? _digits.substr(i, 1) : "");
  }
}

bool ParentalGateDate::TakeTap() const {
  if (_motion.IsRunning()) return false;
  SoundManager::instance->Play("Library_ButtonClick");
  return true;
}

void ParentalGateDate::OnTapNumber(int number) {
  if (!TakeTap()) return;
  ShowDigits(_digits + std::to_string(number));
  // The check starts a motion that holds off further taps, so the digits do not outgrow the slots.
  // This counts on numbers of one digit.
  if (_digits.size() == _dateDigitsTexts.size()) CheckYear();
}

void ParentalGateDate::OnTapUndo() {
  // An undo with nothing entered still clicks.
  if (TakeTap() && !_digits.empty()) ShowDigits(_digits.substr(0, _digits.size() - 1));
}

void ParentalGateDate::OnTapClose() {
  if (!TakeTap()) return;
  Leave({this, [this] {
           EventDataFactory::CreateParentalGateClosed(ParentalGateType::Date, GetContext());
           GetObject().SetActive(false);
           _onWrongAnswer();
           OnCloseAction(false);
         }});
}

void ParentalGateDate::CheckYear() {
  const int age = Clock::GetLocal().year - ParseInt(_digits).value_or(0);
  // In 2030 the year 2012 gives 18 and fails, 2011 gives 19 and passes, and 1910 gives 120 and
  // fails. Digits that do not parse count as the year 0 and fail too.
  if (age <= kAdultAge || age >= kImpossibleAge) {
    EventDataFactory::CreateParentalGateFailed(ParentalGateType::Date, GetContext());
    WindowManager::instance->PlayHideSound();
    _motion = Tween::PunchRotation(_window, kShakeDegrees, kMotionSeconds).OnComplete(this, &ParentalGateDate::SetTask);
    return;
  }
  Leave({this, [this] {
           EventDataFactory::CreateParentalGateSucceeded(ParentalGateType::Date, GetContext());
           _onRightAnswer();
           GetObject().SetActive(false);
           OnCloseAction(true);
         }});
}

void ParentalGateDate::Leave(Callback<> onGone) {
  _motion = Tween::Scale(_window, 0, kMotionSeconds).With(Ease::InBack).OnComplete(std::move(onGone));
}

}  // namespace mivo
