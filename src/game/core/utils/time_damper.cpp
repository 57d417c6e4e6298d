/*
 * Stores under each key the time its cool-down ends; a check merely compares that with the clock.
 */
#include "game/core/utils/time_damper.h"

#include "game/game.h"

namespace game::TimeDamper {

namespace {
PerRun<OrderedMap<std::string, double>> endTimes;
}

void Set(const std::string& key, float duration) { endTimes[key] = Time::GetTime() + duration; }

bool TryDamp(const std::string& key) { return Time::GetTime() < endTimes.GetOr(key); }

}  // namespace game::TimeDamper
