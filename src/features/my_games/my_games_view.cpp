#include "features/my_games/my_games_view.h"

#include "engine/scene/app.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"
#include "features/hub/hub_buttons.h"
#include "features/hub/hub_canvas.h"
#include "features/library/data/library_data_manager.h"
#include "features/my_games/my_games_manager.h"
#include "framework/app/global_events.h"
#include "framework/utils/logging.h"
#include "framework/windows/window_manager.h"

namespace mivo {

namespace {

/// The hub bar without its header, as a screen over the home scene shows it.
void ShowHubWithoutHeader() {
  if (const Ref<HubCanvas>& hub = HubCanvas::Instance; hub && hub->GetHubButtons()) {
    hub->GetHubButtons()->ShowHubWithoutHeader();
  }
}

/// The back key leaves the screen for the hub's home tab.
bool GoHome() {
  if (const Ref<HubCanvas>& hub = HubCanvas::Instance) hub->GoHome();
  return true;
}

}  // namespace

REGISTER_COMPONENT(MyGamesView, AddressablesFeatureViewBase, _canvas, _loadingArea, _canvasScaler);
REGISTER_COMPONENT(MyGamesViewSpawner, Component, _tempCanvas);

void MyGamesView::OpenScene() {
  *IsSceneOpen = true;
  Scenes::Load(SCENE_NAME, LoadMode::Additive);
}

void MyGamesView::CloseScene() {
  *IsSceneOpen = false;
  if (const Ref<Scene> scene = GetObject().GetScene()) Scenes::Unload(scene->GetName());
}

void MyGamesView::OnCreate() {
  AddressablesFeatureViewBase::OnCreate();
  // A screen that comes after its scene was closed, as when another tab was quicker, goes at once.
  if (!Scenes::FindLoaded(SCENE_NAME)) {
    _isClosedBeforeShown = true;
    *IsSceneOpen = false;
    GetObject().Destroy();
    return;
  }
  Instance = this;
  if (!*IsSceneOpen) Utils::SystemLogError("Please use the method OpenScene to open the MyGames scene!");
  WindowManager::OnBackButtonAction.Add(this, &GoHome);
  if (const Ref<LibraryDataManager>& library = LibraryDataManager::Instance)
    _installedGames = library->GetInstalledGames();
  ShowHubWithoutHeader();
  GetObject().MoveToScene(*Scenes::FindLoaded(SCENE_NAME));
  GlobalEvents::OnCoreSceneOpen(std::string(SCENE_NAME));
}

void MyGamesView::OnTeardown() {
  if (App::IsQuitting()) return;
  AddressablesFeatureViewBase::OnTeardown();
  if (_isClosedBeforeShown) return;
  if (Instance == this) Instance = nullptr;
  if (*IsSceneOpen) {
    Utils::SystemLogError("Please use the method CloseScene to close the MyGames scene!");
    *IsSceneOpen = false;
  }
  WindowManager::OnBackButtonAction.Remove(this);
  GlobalEvents::OnCoreSceneClose(std::string(SCENE_NAME));
}

void MyGamesView::CalculateTexturesLoadingAreaBounds() {
  if (!_loadingArea) return Utils::SystemLogError("_loadingArea is null!", this);
  const std::array<Vector2, 4> corners = _loadingArea->GetWorldCorners();
  _loadingTexturesAreaBounds = Bounds{corners[0], {}};
  for (size_t i = 1; i < corners.size(); ++i) _loadingTexturesAreaBounds.Encapsulate(corners[i]);
}

bool MyGamesView::IsPointInsideLoadingTextureAreaBounds(Vector2 point) const {
  return _loadingTexturesAreaBounds.Contains(point);
}

void MyGamesView::Init() {
  CalculateTexturesLoadingAreaBounds();
  Layout::Flush();
}

void MyGamesViewSpawner::OnStart() { StartRoutine(Spawn()); }

Routine MyGamesViewSpawner::Spawn() {
  ShowHubWithoutHeader();
  co_await Until([] { return !MyGamesManager::Instance || !MyGamesManager::Instance->IsPreparing(); });
  if (const Ref<MyGamesManager>& manager = MyGamesManager::Instance) manager->TryLoadPreparedFeature(true);
  if (_tempCanvas) _tempCanvas->Destroy();
}

}  // namespace mivo
