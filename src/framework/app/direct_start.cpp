/*
 * Brings up the framework for a scene opened on its own in the editor, then calls back. Callers
 * that arrive during the load share it through one flag.
 */
#include "framework/app/direct_start.h"

#include "framework/sound/sound_manager.h"
#include "framework/utils/platform.h"

namespace mivo {

namespace {

constexpr std::string_view kStartScene = "Start";

PerRun<bool> isStarting{false};

Routine StartFramework(Callback<> action) {
  // The exchange gives the old value: the first caller sees false and loads, later ones see true
  // and wait.
  if (std::exchange(*isStarting, true)) {
    co_await Until([] { return !*isStarting; });
  } else {
    co_await Scenes::Load(kStartScene, LoadMode::Additive);
    Scenes::Unload(kStartScene);
    *isStarting = false;
  }
  action();
}

}  // namespace

void WhenFrameworkStands(Component& caller, Callback<> action) {
  if (Utils::IsEditor() && !SoundManager::instance) {
    caller.StartRoutine(StartFramework(std::move(action)));
  } else {
    action();
  }
}

}  // namespace mivo
