/*
 * Sends five life-cycle hooks through one check, which runs `PerformAction` when the hook matches
 * the configured moment. With `None` no hook matches, so the component acts only when something
 * calls it.
 */
#include "features/kit/core/afc_message_driven_handler_base.h"

namespace mivo {

REGISTER_COMPONENT(AFCMessageDrivenHandlerBase, Component, _callType, PerformAction);

void AFCMessageDrivenHandlerBase::OnCreate() { PerformActionAt(CallType::OnCreate); }
void AFCMessageDrivenHandlerBase::OnActivate() { PerformActionAt(CallType::OnActivate); }
void AFCMessageDrivenHandlerBase::OnStart() { PerformActionAt(CallType::OnStart); }
void AFCMessageDrivenHandlerBase::OnDeactivate() { PerformActionAt(CallType::OnDeactivate); }
void AFCMessageDrivenHandlerBase::OnTeardown() { PerformActionAt(CallType::OnTeardown); }

void AFCMessageDrivenHandlerBase::PerformActionAt(CallType moment) {
  if (_callType == moment) PerformAction();
}

}  // namespace mivo
