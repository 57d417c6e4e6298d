/*
 * Collects a birth year digit by digit and judges it as soon as the last slot is filled. Buttons
 * reach the keypad through static events; a full row is joined into a number, checked against the
 * local year, reported to analytics and cleared, and only a valid year fires _onDateValidEvent.
 */
#include "features/parental_gate/addressables_parental_gate_keypad.h"

#include "cloud/analytics/event_data_factory.h"
#include "engine/core/strings.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"

namespace mivo {

REGISTER_COMPONENT(AddressablesParentalGateKeypad, Component, _onDateValidEvent, _lines, OnKeypadNumberButtonClick,
                   OnKeypadDeleteButtonClick);
REGISTER_COMPONENT(AddressablesParentalGateKeypadNumberButton, AddressablesButton, _number);
REGISTER_COMPONENT(AddressablesParentalGateKeypadDeleteButton, AddressablesButton);

void AddressablesParentalGateKeypad::OnCreate() {
  // A downloaded screen may name a slot that it does not hold: the row is what is there.
  std::erase_if(_lines, [](const Ref<Text>& line) { return !line; });
  // The static events reach each keypad that is registered, so the handlers first check that
  // theirs is active.
  AddressablesParentalGateKeypadNumberButton::OnKeypadNumberButtonClickAction.Add(
      this, &AddressablesParentalGateKeypad::OnKeypadNumberButtonClick);
  AddressablesParentalGateKeypadDeleteButton::OnKeypadDeleteButtonClickAction.Add(
      this, &AddressablesParentalGateKeypad::OnKeypadDeleteButtonClick);
}

void AddressablesParentalGateKeypad::OnKeypadNumberButtonClick(int number) {
  // The index test also covers a row without slots, where 0 is already past the end.
  if (!IsActiveAndEnabled() || _currentLineIndex >= std::ssize(_lines)) return;
  _lines.at(_currentLineIndex)->SetText(std::to_string(number));
  ++_currentLineIndex;
  if (_currentLineIndex == std::ssize(_lines)) OnKeypadNumbersFull();
}

void AddressablesParentalGateKeypad::OnKeypadDeleteButtonClick() {
  if (!IsActiveAndEnabled() || _lines.empty()) return;
  // The index points at the next free slot, so the last digit is one before it. On an empty row it
  // stays 0 and the first slot is just cleared again.
  _currentLineIndex = std::max(0, _currentLineIndex - 1);
  _lines.at(_currentLineIndex)->SetText("");
}

bool AddressablesParentalGateKeypad::IsYearValid(int year, int currentYear) {
  // Both ends are excluded: in 2024 the years 1905 to 2005 pass, while 1904 and 2006 fail. A year
  // alone does not tell whether the birthday has come, and the strict upper bound lets in only
  // those who are surely 18.
  return currentYear - MAX_AGE < year && year < currentYear - MIN_AGE;
}

void AddressablesParentalGateKeypad::OnKeypadNumbersFull() {
  std::string digits;
  for (const Ref<Text>& line : _lines) digits += line->GetText();
  const std::optional<int> year = ParseInt(digits);
  const bool isPassed = year && IsYearValid(*year, Clock::GetLocal().year);
  EventDataFactory::CreateUserInteraction({"Parental_Gate", isPassed ? "Passed" : "Failed"});
  // Reset before the event, so the row is already empty when the listeners run.
  ResetKeypad(!isPassed);
  if (isPassed) _onDateValidEvent();
}

void AddressablesParentalGateKeypad::ResetKeypad(bool shake) {
  _currentLineIndex = 0;
  for (const Ref<Text>& line : _lines) line->SetText("");
  if (shake) Tween::Shake(GetObject(), {SHAKE_DISTANCE, 0}, SHAKE_SECONDS);
}

}  // namespace mivo
