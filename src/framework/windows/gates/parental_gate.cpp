#include "framework/windows/gates/parental_gate.h"

#include "framework/localization/localized_text.h"

namespace mivo {

REGISTER_COMPONENT(ParentalGate, Component);

void ParentalGate::Init(Callback<> onRightAnswer, Callback<> onWrongAnswer, std::string context) {
  _onRightAnswer = std::move(onRightAnswer);
  _onWrongAnswer = std::move(onWrongAnswer);
  _context = std::move(context);
  GetObject().SetActive(true);
  for (const Ref<LocalizedText>& text : GetComponentsInChildren<LocalizedText>()) text->Refresh();
  SetTask();
}

}  // namespace mivo
