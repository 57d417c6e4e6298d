/*
 * Sets a multiplication with one right answer among the buttons, and ends on the first answer
 * given. Both ways out play the closing animation and then run Finish, which hides the gate, calls
 * the matching action and raises the event. Clicks are ignored while an animation runs.
 */
#include "framework/windows/gates/parental_gate_math.h"

#include "cloud/analytics/event_data_factory.h"
#include "framework/windows/window_manager.h"
#include "framework/windows/window_with_cat.h"

namespace mivo {

namespace {

constexpr std::string_view DRILL_FORMAT = "{0}x{1}=";
constexpr int kSmallestFactor = 2;
constexpr int kLargestFactor = 5;

int PickWrongAnswer(std::vector<int>& taken) {
  // The upper bound is exclusive, so this draws from 1 to 25. A taken number moves up to the next
  // free one: with 12 and 13 taken, a draw of 12 gives 14.
  int answer = Random::Range(1, kLargestFactor * kLargestFactor + 1);
  while (!AddUnique(taken, answer)) ++answer;
  return answer;
}

}  // namespace

REGISTER_COMPONENT(ParentalGateMath, ParentalGate, _windowWithCat, drill, answersTexts, Hide, OnCloseButtonClick);

void ParentalGateMath::OnCreate() { _windowWithCat->Init(); }

void ParentalGateMath::SetTask() {
  _correctAnswerIndex = Random::Range(0, Count(answersTexts));
  const int a = Random::Range(kSmallestFactor, kLargestFactor + 1);
  const int b = Random::Range(kSmallestFactor, kLargestFactor + 1);
  drill->SetText(fmt::format(DRILL_FORMAT, a, b));

  // Seeded with the product, so that no wrong button can show it.
  std::vector<int> taken{a * b};
  for (int i = 0; i < Count(answersTexts); ++i) {
    answersTexts[i]->SetText(std::to_string(i == _correctAnswerIndex ? a * b : PickWrongAnswer(taken)));
  }
  _windowWithCat->PlayOpenAnimation();
}

void ParentalGateMath::Hide(int buttonIndex) {
  if (_windowWithCat->IsTweenInProgress()) return;
  // kNoAnswer matches no button, so the back key counts as a wrong answer.
  const bool isPassed = buttonIndex == _correctAnswerIndex;
  isPassed ? EventDataFactory::CreateParentalGateSucceeded(ParentalGateType::Math, GetContext())
           : EventDataFactory::CreateParentalGateFailed(ParentalGateType::Math, GetContext());
  _windowWithCat->PlayCloseAnimation({this, [this, isPassed] { Finish(isPassed, false); }});
}

void ParentalGateMath::OnCloseButtonClick() {
  if (_windowWithCat->IsTweenInProgress()) return;
  EventDataFactory::CreateParentalGateClosed(ParentalGateType::Math, GetContext());
  _windowWithCat->PlayCloseAnimation({this, [this] { Finish(false, true); }});
}

void ParentalGateMath::Finish(bool isPassed, bool isClosedAlready) {
  // Hidden first, so that the actions no longer find this gate on top.
  GetObject().SetActive(false);
  // A wrong answer is reported as failed and then as closed; the close button has already sent its
  // own report.
  if (!isPassed && !isClosedAlready) EventDataFactory::CreateParentalGateClosed(ParentalGateType::Math, GetContext());
  isPassed ? _onRightAnswer() : _onWrongAnswer();
  OnCloseAction(isPassed);
  if (!isPassed) WindowManager::instance->PlayHideSound();
}

}  // namespace mivo
