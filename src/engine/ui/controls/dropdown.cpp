/*
 * Keeps a pool of button rows that grows to the largest number of options opened so far, and
 * refills it on opening. A click on a row ends in SetValue, like a change made by code.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/text.h"

namespace engine {

REGISTER_COMPONENT(Dropdown, Selectable, _options, _value, _caption, _popup, _list, _row, Close);

void Dropdown::SetOptions(std::vector<std::string> options) {
  Close();
  _options = std::move(options);
  // Set directly, so OnValueChanged does not fire for the reset.
  _value = -1;
  _caption->SetText(GetCaption());
}

void Dropdown::SetValue(int index) {
  if (index < 0 || index >= std::ssize(_options)) index = -1;
  if (std::exchange(_value, index) == index) return;
  _caption->SetText(GetCaption());
  OnValueChanged(_value);
}

std::string Dropdown::GetCaption() const {
  return _value >= 0 && _value < std::ssize(_options) ? _options[_value] : "";
}

void Dropdown::Open() {
  while (_rows.size() < _options.size()) AddRow();
  for (size_t i = 0; i < _rows.size(); ++i) {
    // Spare rows are hidden, not destroyed: with 5 rows and 3 options, rows 3 and 4 go inactive.
    const bool isUsed = i < _options.size();
    if (isUsed) _rows[i]->GetComponentInChildren<Text>(Include::Inactive)->SetText(_options[i]);
    _rows[i]->GetObject().SetActive(isUsed);
  }
  _popup->SetActive(true);
  if (_value >= 0 && _value < std::ssize(_options)) _list->CenterOn(_rows[_value]->GetRectTransform());
}

void Dropdown::Close() { _popup->SetActive(false); }

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  _popup->IsActiveSelf() ? Close() : Open();
}

void Dropdown::OnCreate() { _caption->SetText(GetCaption()); }

void Dropdown::AddRow() {
  Button& row = Instantiate(*_row, {.parent = _list->GetContent().GetObject()});
  // The row is not in the list yet, so the list's size is the index it will have.
  row.OnClick.Add(this, [this, index = static_cast<int>(_rows.size())] {
    // Closed first, so that subscribers to OnValueChanged find the popup already shut.
    Close();
    SetValue(index);
  });
  _rows.push_back(row);
}

}  // namespace engine
