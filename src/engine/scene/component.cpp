/*
 * Keeps a component's flags in step with requests from game code and data, and passes the work on
 * to `Lifecycle` and `Routines`.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"

namespace engine {

using detail::Lifecycle;

REGISTER_COMPONENT(Component, Reflected, _enabled, SetEnabled);

std::string Component::Describe() const {
  return fmt::format("{} ({})", _object ? _object->GetPath() : "", GetType().GetName());
}

void Component::SetEnabled(bool isEnabled) {
  // Setting the value it already has ends here, so no structure version is spent and no hook runs.
  if (std::exchange(_enabled, isEnabled) == isEnabled) return;
  Lifecycle::Changed(_object);
  // Before creation only the flag is kept, and the `Sync` that creates the component reads it
  // then.
  if (_isCreated) Lifecycle::Sync(*this);
}

void Component::Destroy() { Lifecycle::Doom(*this); }

RoutineHandle Component::StartRoutine(Routine routine, std::string_view name) {
  if (!_object->IsActiveInHierarchy() || _isTornDown) return {};
  // Set before the start, because the first step runs at once and may stop routines through this
  // flag.
  _hasRoutines = true;
  return Routines::Start(this, std::move(routine), name);
}

void Component::RestartRoutine(RoutineHandle& handle, Routine routine) {
  handle.Stop();
  const RoutineHandle started = StartRoutine(std::move(routine));
  // Its first step may already have restarted this very handle, and the later one wins.
  if (handle) return started.Stop();
  handle = started;
}

void Component::StopRoutine(std::string_view name) {
  if (_hasRoutines) Routines::Stop(this, name);
}

void Component::StopAllRoutines() {
  if (std::exchange(_hasRoutines, false)) Routines::StopAll(this);
}

}  // namespace engine
