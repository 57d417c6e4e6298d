#pragma once

/// Lets a handler take one input a frame, however many fingers came down in it.
namespace mivo::MultiTouchProtection {

bool TryReceiveInput();
/// A group of toggles reports one change several times, so three are taken.
bool TryReceiveUIToggleInput();

}  // namespace mivo::MultiTouchProtection
