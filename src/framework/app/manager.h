#pragma once

#include "framework/mivo.h"

namespace mivo {

/// For a manager's `OnCreate`: makes it the one instance, which survives scene changes. When there already is one,
/// this warns, destroys the newcomer's object and is false.
template <class Manager>
bool BecomeTheInstance(Manager& manager, Ref<Manager>& instance) {
  if (instance) {
    Log::Warning("A {} component already exists", manager.GetType().GetName());
    manager.SetEnabled(false);
    manager.GetObject().Destroy();
    return false;
  }
  instance = manager;
  manager.GetObject().KeepAcrossScenes();
  return true;
}

}  // namespace mivo
