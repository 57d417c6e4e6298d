#pragma once

#include "framework/mivo.h"

namespace mivo {

/// Stands in the "Library" scene until the library's view is there: it shows the placeholder meanwhile, and asks the
/// library feature for its view once that is prepared.
class LibraryViewSpawner : public Component {
  ENGINE_TYPE(LibraryViewSpawner);

 private:
  void OnStart() override;
  Routine Spawn();

  // Settings
  Ref<SceneObject> _tempCanvas;
};

}  // namespace mivo
