/*
 * Announces each handler as it is made, and on `Execute` runs the start event before the derived
 * class's action.
 */
#include "features/kit/remote_data/afcrd_handler_base.h"

namespace mivo {

REGISTER_COMPONENT(AFCRDHandlerBase, Component, _id, _onExecuteStart, _onExecuteSuccess, _onExecuteFailure, Execute);

void AFCRDHandlerBase::OnCreate() { OnRDHandlerCreatedAction(*this); }

void AFCRDHandlerBase::Execute() {
  _onExecuteStart();
  ExecuteImplement();
}

}  // namespace mivo
