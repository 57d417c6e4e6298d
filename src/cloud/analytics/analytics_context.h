#pragma once

#include "framework/mivo.h"

namespace mivo {

/// Where the player is, in words that every record made meanwhile carries along. The array is the setter's own:
/// records share it, so a screen that edits it later edits what they send too.
namespace Context {

using Items = std::shared_ptr<std::vector<std::string>>;

inline PerRun<Items> Current;
/// The active time at which `Current` was set.
inline PerRun<double> Time{0};
/// Entries that `Set` replaces, such as a screen's placeholder by what the screen shows.
inline PerRun<std::map<std::string, std::string>> OverrideValues;
inline StaticEvent<> OnClearAction;

void Set(Items context);
/// With `sendContextRemovedEventifExist`, a record tells how long the context lasted.
void Clear(bool sendContextRemovedEventifExist);

}  // namespace Context

}  // namespace mivo
