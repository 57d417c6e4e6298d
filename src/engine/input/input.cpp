/*
 * Serves polling code from one `InputState` that is kept for the run. A phase step advances it,
 * and the functions here read what that step left, apart from the multi-touch switch and `Feed`,
 * through which reports come in.
 */
#include "engine/input/input.h"

#include "engine/core/per_run.h"
#include "engine/input/input_state.h"
#include "engine/scene/app.h"

namespace engine {
namespace {

PerRun<InputState> state;

const PhaseStep kBeginFrame(Phase::PlatformEvents, [] { state.BeginFrame(); });

// New pointers are added at the back, so the front one is the oldest. Don't keep the address past
// the next `BeginFrame`, which may erase or move pointers.
const Pointer* Primary() { return Input::Pointers().empty() ? nullptr : &Input::Pointers().front(); }

}  // namespace

bool Input::PrimaryWentDown() { return Primary() && Primary()->phase == PointerPhase::Began; }
bool Input::PrimaryIsHeld() { return Primary() && Primary()->IsDown(); }
// Also true for a canceled pointer, which stays listed for one frame.
bool Input::PrimaryWentUp() { return Primary() && !Primary()->IsDown(); }
Vector2 Input::PrimaryPosition() { return state._primaryPosition; }

std::span<const Pointer> Input::Pointers() { return state._pointers; }
const Pointer* Input::FindPointer(int id) { return state.Find(id); }

Vector2 Input::PointerPosition(int id) {
  const Pointer* pointer = FindPointer(id);
  return pointer ? pointer->position : PrimaryPosition();
}

Vector2 Input::Wheel() { return state._wheel; }
bool Input::BackWentDown() { return state._backWentDown; }

void Input::SetMultiTouchEnabled(bool isEnabled) { state._isMultiTouchEnabled = isEnabled; }
bool Input::IsMultiTouchEnabled() { return state._isMultiTouchEnabled; }

InputState& Input::Feed() { return state; }

}  // namespace engine
