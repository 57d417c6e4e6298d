/*
 * Moves the view's object into the library scene when it is created; if that scene is not loaded,
 * the object stays put.
 */
#include "features/library/screen/library_view.h"

#include "engine/scene/scene.h"
#include "features/library/screen/library_manager.h"

namespace mivo {

REGISTER_COMPONENT(LibraryView, AddressablesFeatureViewBase, _analyticsContextId);

void LibraryView::OnCreate() {
  AddressablesFeatureViewBase::OnCreate();
  if (const Ref<Scene> scene = Scenes::FindLoaded(LibraryManager::SCENE_NAME)) GetObject().MoveToScene(*scene);
}

}  // namespace mivo
