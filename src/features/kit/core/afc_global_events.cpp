/*
 * Connects callers and listeners through one shared map from names to events. A listener adds
 * itself under its name when it is created and leaves at teardown, while a caller only looks the
 * name up, so raising an unknown name adds no entry.
 */
#include "features/kit/core/afc_global_events.h"

#include "engine/core/strings.h"
#include "framework/utils/logging.h"

namespace mivo {

REGISTER_COMPONENT(AFCGlobalEventCaller, AFCMessageDrivenHandlerBase, _eventName);
REGISTER_COMPONENT(AFCGlobalEventListener, Component, _eventName, _onEventCall, CallEvent);

namespace {

bool IsBlank(std::string_view text) { return Trim(text).empty(); }

}  // namespace

bool AFCGlobalEventCaller::TryCallEvent(std::string_view eventName) {
  const auto found = AFCGlobalEvents::Events.find(eventName);
  if (found == AFCGlobalEvents::Events.end()) return false;
  // A listener may come or go, and the name with it, while this runs: the raise walks a snapshot.
  found->second();
  // Also true when every listener was inactive, since `CallEvent` checks that on its own.
  return true;
}

void AFCGlobalEventListener::CallEvent() {
  if (IsActiveAndEnabled()) _onEventCall();
}

void AFCGlobalEventListener::OnCreate() {
  if (IsBlank(_eventName)) return Utils::SystemLogError("_eventName is null or white space!", this);
  AFCGlobalEvents::Events[_eventName].Add(this, &AFCGlobalEventListener::CallEvent);
}

void AFCGlobalEventListener::OnTeardown() {
  // A blank name was refused at creation, so there is nothing to remove.
  if (IsBlank(_eventName)) return;
  const auto found = AFCGlobalEvents::Events.find(_eventName);
  if (found == AFCGlobalEvents::Events.end()) return;
  found->second.Remove(this, &AFCGlobalEventListener::CallEvent);
  // An entry left empty would make `TryCallEvent` report a listener.
  if (!found->second.HasSubscribers()) AFCGlobalEvents::Events.erase(found);
}

}  // namespace mivo
