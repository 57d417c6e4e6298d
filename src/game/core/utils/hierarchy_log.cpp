/*
 * Puts a scene object's path before log messages, and builds such paths by climbing the parents.
 */
#include "game/core/utils/hierarchy_log.h"

namespace game::WenzoUtils {

namespace {

void Write(LogLevel level, std::string_view log, Owner context) {
  const Ref<Component> component = context.As<Component>();
  // A component stands for the object it sits on. A context that is neither leaves the object
  // null, and the message goes out without a path.
  const Ref<SceneObject> object = component ? Ref<SceneObject>(component->GetObject()) : context.As<SceneObject>();
  Log::Write(level, object ? fmt::format("{}: {}", object->GetPath(), log) : std::string(log));
}

}  // namespace

std::string CreateHierarchyLog(const SceneObject& object, Ref<SceneObject> stopOn) {
  const Ref<SceneObject> parent = object.GetParent();
  // Only parents are compared with stopOn, which is itself left out: for Room/Lamp/Bulb and Room
  // the result is Lamp/Bulb. If no parent matches, the climb ends at the root.
  if (!parent || parent == stopOn) return object.GetName();
  return CreateHierarchyLog(*parent, stopOn) + "/" + object.GetName();
}

void LogWithInfo(std::string_view log, Owner context) { Write(LogLevel::Info, log, context); }
void LogWarningWithInfo(std::string_view log, Owner context) { Write(LogLevel::Warning, log, context); }
void LogErrorWithInfo(std::string_view log, Owner context) { Write(LogLevel::Error, log, context); }

}  // namespace game::WenzoUtils
