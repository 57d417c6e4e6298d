/*
 * Starts a gate for a new use: it stores the actions and the context, reports the opening, wakes
 * the object and has the subclass set its task. The context is stored before the report, which
 * reads it.
 */
#include "framework/windows/gates/parental_gate.h"

#include "cloud/analytics/event_data_factory.h"
#include "framework/localization/localized_text.h"

namespace mivo {

REGISTER_COMPONENT(ParentalGate, Component);

void ParentalGate::Init(Callback<> onRightAnswer, Callback<> onWrongAnswer, std::string context) {
  _onRightAnswer = std::move(onRightAnswer);
  _onWrongAnswer = std::move(onWrongAnswer);
  _context = std::move(context);
  EventDataFactory::CreateParentalGateOpened(GetGateType(), _context);
  GetObject().SetActive(true);
  for (const Ref<LocalizedText>& text : GetComponentsInChildren<LocalizedText>()) text->Refresh();
  SetTask();
}

}  // namespace mivo
