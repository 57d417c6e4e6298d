#pragma once

#include "framework/mivo.h"

// Actions that take the player away from a feature screen. Screens may be shown in another orientation than the game,
// so each first gives the game its own back, and goes on when that has ended, turned or not.
namespace mivo {

class AFCLeaveScreenHandlerBase : public Component {
  ENGINE_TYPE(AFCLeaveScreenHandlerBase);

 protected:
  /// Does nothing while the orientation manager is busy with another turn.
  void ReturnToGameOrientationThen(std::function<void()> leave);
  void DestroyObjectIfSet();

  // Settings
  Ref<SceneObject> _objectToDestroy;
};

/// Closes the screen that it belongs to.
class AFCCloseFeatureHandler : public AFCLeaveScreenHandlerBase {
  ENGINE_TYPE(AFCCloseFeatureHandler);

 public:
  void CloseFeature();
};

/// Goes to the game's home screen.
class AFCLoadHomeHandler : public AFCLeaveScreenHandlerBase {
  ENGINE_TYPE(AFCLoadHomeHandler);

 public:
  void LoadHome();
};

/// Opens the grown-ups' area at its start page.
class AFCOpenForParentsHandler : public AFCLeaveScreenHandlerBase {
  ENGINE_TYPE(AFCOpenForParentsHandler);

 public:
  void OpenForParents();
};

/// Opens the library of the maker's games in place of the scene.
class AFCOpenLibraryHandler : public AFCLeaveScreenHandlerBase {
  ENGINE_TYPE(AFCOpenLibraryHandler);

 public:
  void OpenLibrary();
};

}  // namespace mivo
