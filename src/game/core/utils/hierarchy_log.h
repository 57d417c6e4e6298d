#pragma once

#include "game/game.h"

/// Messages about a scene object begin with its path, as in "Room/Lamp: no bulb". The context is an object or one of
/// its components; without one the message stands alone.
namespace game::WenzoUtils {

/// The object's path, from just below `stopOn` or else from the root.
std::string CreateHierarchyLog(const SceneObject& object, Ref<SceneObject> stopOn = {});

void LogWithInfo(std::string_view log, Owner context = {});
void LogWarningWithInfo(std::string_view log, Owner context = {});
void LogErrorWithInfo(std::string_view log, Owner context = {});

/// As the engine's `IsValidIndex`, with a bad index logged.
template <class Range>
bool IsValidIndex(const Range& range, int index, Owner context, bool logIfError = true) {
  if (engine::IsValidIndex(range, index)) return true;
  if (logIfError) LogErrorWithInfo(fmt::format("OutOfRange index[{}] Count[{}]", index, Count(range)), context);
  return false;
}

}  // namespace game::WenzoUtils
