#pragma once

#include <string>

/// Cool-downs by name, in game time, that keep something from repeating too soon.
namespace game::TimeDamper {

/// Starts the cool-down afresh.
void Set(const std::string& key, float duration);
/// True while it lasts.
bool TryDamp(const std::string& key);

}  // namespace game::TimeDamper
