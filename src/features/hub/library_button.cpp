/*
 * Switching on reports the click, closes the other two feature screens and then opens the library;
 * switching off only restores the normal look.
 */
#include "features/hub/library_button.h"

#include "features/addressables/hub_event_data_factory.h"
#include "features/hub/hub_feature_scenes.h"
#include "features/library/data/library_data_manager.h"

namespace mivo {

REGISTER_COMPONENT(LibraryButton, ToggleBase);

void LibraryButton::OnSelected(bool byUserInput) {
  ToggleBase::OnSelected(false);
  // A tab that is already on at creation arrives with false, and reports nothing.
  if (!byUserInput) return;
  HubEventDataFactory::CreateButtonClick("LibraryButton");
  WarmUp(LibraryDataManager::Instance);
}

void LibraryButton::OnValueChangedOverride(bool value) {
  if (!value) return OnUnSelected();
  OnSelected(true);
  HubFeatureScenes::CloseMyGames();
  HubFeatureScenes::CloseFeed();
  HubFeatureScenes::OpenLibrary();
  OnClickAction();
}

}  // namespace mivo
