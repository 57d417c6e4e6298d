/*
 * Runs the my-games screen as a view in a scene of its own, leaving the shared steps of opening,
 * entering and closing to SceneScreen. The spawner starts the routine that brings the view in; the
 * view then enters the scene, becomes Instance and keeps the box that pictures are tested against.
 */
#include "features/my_games/my_games_view.h"

#include "engine/scene/app.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"
#include "features/library/data/library_data_manager.h"
#include "features/my_games/my_games_manager.h"
#include "features/my_games/scene_screen.h"
#include "framework/utils/logging.h"

namespace mivo {

REGISTER_COMPONENT(MyGamesView, AddressablesFeatureViewBase, _canvas, _loadingArea, _canvasScaler);
REGISTER_COMPONENT(MyGamesViewSpawner, Component, _tempCanvas);

void MyGamesView::OpenScene() { SceneScreen::Open(IsSceneOpen, SCENE_NAME); }

void MyGamesView::CloseScene() { SceneScreen::Close(IsSceneOpen, GetObject()); }

void MyGamesView::OnCreate() {
  AddressablesFeatureViewBase::OnCreate();
  // The set-up is skipped when the scene is no longer loaded. Instance then stays as it was, and
  // the flag keeps OnTeardown from leaving a screen that was never entered.
  _isClosedBeforeShown = !SceneScreen::Enter(
      *this, IsSceneOpen, SCENE_NAME, "Please use the method OpenScene to open the MyGames scene!", [this] {
        Instance = this;
        if (const Ref<LibraryDataManager>& library = LibraryDataManager::Instance)
          _installedGames = library->GetInstalledGames();
        SceneScreen::ShowHubWithoutHeader();
      });
}

void MyGamesView::OnTeardown() {
  if (App::IsQuitting()) return;
  AddressablesFeatureViewBase::OnTeardown();
  if (_isClosedBeforeShown) return;
  if (Instance == this) Instance = nullptr;
  SceneScreen::Leave(*this, IsSceneOpen, SCENE_NAME, "Please use the method CloseScene to close the MyGames scene!");
}

void MyGamesView::CalculateTexturesLoadingAreaBounds() {
  if (!_loadingArea) return Utils::SystemLogError("_loadingArea is null!", this);
  _loadingTexturesAreaBounds = SceneScreen::WorldBoundsOf(*_loadingArea);
}

bool MyGamesView::IsPointInsideLoadingTextureAreaBounds(Vector2 point) const {
  // Tests against the box last computed, so an area that has moved or changed size counts only
  // after CalculateTexturesLoadingAreaBounds has run again.
  return _loadingTexturesAreaBounds.Contains(point);
}

void MyGamesView::Init() {
  CalculateTexturesLoadingAreaBounds();
  Layout::Flush();
}

void MyGamesViewSpawner::OnStart() { StartRoutine(SceneScreen::Spawn<MyGamesManager>(_tempCanvas)); }

}  // namespace mivo
