#include "features/library/screen/library_view_spawner.h"

#include "features/hub/hub_buttons.h"
#include "features/hub/hub_canvas.h"
#include "features/library/data/library_data_manager.h"

namespace mivo {

REGISTER_COMPONENT(LibraryViewSpawner, Component, _tempCanvas);

void LibraryViewSpawner::OnStart() { StartRoutine(Spawn(), "Spawn"); }

Routine LibraryViewSpawner::Spawn() {
  if (HubCanvas::Instance && HubCanvas::Instance->GetHubButtons()) {
    HubCanvas::Instance->GetHubButtons()->ShowHubWithoutHeader();
  }
  // Opened otherwise than by the hub's tab, the scene fetches the server's screen itself, and waits for it as the tab's
  // screen does.
  if (const Ref<LibraryDataManager>& manager = LibraryDataManager::Instance;
      manager && !manager->IsPreparing() && !manager->IsFeatureLoaded()) {
    manager->PrepareFeature(false, true);
  }
  co_await Until([] { return !LibraryDataManager::Instance || !LibraryDataManager::Instance->IsPreparing(); });
  if (LibraryDataManager::Instance) LibraryDataManager::Instance->TryLoadPreparedFeature(true);
  if (_tempCanvas) _tempCanvas->Destroy();
}

}  // namespace mivo
