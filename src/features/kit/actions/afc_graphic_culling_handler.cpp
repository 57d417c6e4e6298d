/*
 * Turns culling changes of single graphics into two events for the group, one for full view and
 * one for none in view. A change to one graphic makes the whole list be read again, and a group
 * that is partly in view answers no to both questions.
 */
#include "features/kit/actions/afc_graphic_culling_handler.h"

#include <algorithm>

namespace mivo {

REGISTER_COMPONENT(AFCGraphicCullingHandler, Component, _graphics, _onFullyVisibleEvent, _onFullyHiddenEvent,
                   _canCallMultipleTimes, _allowCallEventOnActivationFrame, CallFullyVisibleEvent,
                   CallFullyHiddenEvent);

void AFCGraphicCullingHandler::OnCreate() {
  for (const Ref<Graphic>& graphic : _graphics) {
    if (graphic) graphic->OnCulledChanged.Add(this, &AFCGraphicCullingHandler::OnCullingChanged);
  }
}

bool AFCGraphicCullingHandler::AreAllLive() const {
  return IsActiveAndEnabled() && std::ranges::all_of(_graphics, [](const Ref<Graphic>& graphic) {
           return graphic && graphic->IsActiveAndEnabled();
         });
}

void AFCGraphicCullingHandler::OnCullingChanged() {
  if (!AreAllLive()) return;
  // Dropped before Follow, so the remembered states stay as they were and the next change is still
  // measured against them.
  if (!_allowCallEventOnActivationFrame && Time::GetFrame() == _enabledFrame) return;
  const auto isCulled = [](const Ref<Graphic>& graphic) { return graphic->IsCulled(); };
  Follow(std::ranges::none_of(_graphics, isCulled), _wasFullyVisible, _hasCalledVisible, _onFullyVisibleEvent);
  Follow(std::ranges::all_of(_graphics, isCulled), _wasFullyHidden, _hasCalledHidden, _onFullyHiddenEvent);
}

void AFCGraphicCullingHandler::Follow(bool isNow, std::optional<bool>& was, bool& hasCalled, const CallList& event) {
  // An unset `was` equals neither true nor false, so the first answer counts as a change: a first
  // true raises the event, a first false is just stored.
  if (was == isNow) return;
  was = isNow;
  if (!isNow || (hasCalled && !_canCallMultipleTimes)) return;
  hasCalled = true;
  event();
}

}  // namespace mivo
