/*
 * Switches the hub's bar between its view modes by turning the header, the footer and the play
 * button on and off. The three mode methods all go through `Apply`, which also records the mode
 * that `HubCanvas` reads. `OnCreate` reads the settings first, because `SyncGameHomeButton`,
 * called from `OnStart`, depends on `_useHomePlayButton`.
 */
#include "features/hub/hub_buttons.h"

#include "engine/ui/controls/toggle.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "features/hub/game_home_play_button.h"
#include "framework/app/scene_map.h"
#include "framework/app/settings_manager.h"
#include "framework/windows/window_manager.h"

namespace mivo {

REGISTER_COMPONENT(HubButtons, Component, _header, _footer, _homeToggle, _libraryToggle, _gameHomePlayButton,
                   _emptyWidget, _nextGameWidget, ShowHubHomeMode, ShowHubWithoutHeader, ShowHubSnapshotMode,
                   ActiveFooter);

void HubButtons::OnCreate() {
  WindowManager::OnBackButtonAction.Add(this, &HubButtons::OnBackButton);
  const bool hasSettings = static_cast<bool>(SettingsManager::instance);
  // Without settings both options are off: no play button and no next-game widget.
  _useHomePlayButton = hasSettings && SettingsManager::ExtraSettings().useActionBarHomePlayButton;
  const bool useNextGame = hasSettings && SettingsManager::ExtraSettings().useActionBarNextGameWidget;
  // With the next-game widget in use, the footer keeps its own padding and both widgets stay as
  // they are set up.
  if (useNextGame) return;
  if (const Ref<LayoutGroup> layout = _footer ? _footer->GetComponent<LayoutGroup>() : nullptr) {
    layout->SetPadding(Padding{});
  }
  if (_emptyWidget) _emptyWidget->SetActive(false);
  if (_nextGameWidget) _nextGameWidget->SetActive(false);
}

void HubButtons::OnStart() { SyncGameHomeButton(); }

void HubButtons::OnTeardown() { WindowManager::OnBackButtonAction.Remove(this); }

bool HubButtons::OnBackButton() {
  // The feature screens under the bar answer the key themselves, by going back to the home tab.
  return false;
}

Ref<RectTransform> HubButtons::HeaderRectTransform() const {
  return _header ? _header->GetComponent<RectTransform>() : nullptr;
}

Ref<RectTransform> HubButtons::FooterRectTransform() const {
  return _footer ? _footer->GetComponent<RectTransform>() : nullptr;
}

void HubButtons::ShowHubHomeMode() { Apply(ViewMode::Home); }

void HubButtons::ShowHubWithoutHeader() { Apply(ViewMode::WithoutHeader); }

void HubButtons::ShowHubSnapshotMode() { Apply(ViewMode::Snapshot); }

// Leaves `_currentViewMode` alone: called in Snapshot mode, it shows the footer while the mode
// still reads Snapshot.
void HubButtons::ActiveFooter() {
  if (_footer) _footer->SetActive(true);
}

void HubButtons::Apply(ViewMode mode) {
  _currentViewMode = mode;
  if (_header) _header->SetActive(mode == ViewMode::Home);
  if (_footer) _footer->SetActive(mode != ViewMode::Snapshot);
  // A game that does not use the play button skips this, so a change of mode cannot bring back
  // what `SyncGameHomeButton` hid.
  if (_useHomePlayButton && _gameHomePlayButton) _gameHomePlayButton->SetVisible(mode == ViewMode::Home);
}

void HubButtons::SyncGameHomeButton() {
  if (!_gameHomePlayButton) return;
  if (!_useHomePlayButton) return _gameHomePlayButton->Hide();
  // Comes before the button is shown, since `Show` looks the picture up by the name that this call
  // stores.
  _gameHomePlayButton->DownloadImageIfNeeded();
  // Goes by the active scene and not by `_currentViewMode`, which starts as Home whatever scene
  // the bar is created in.
  _gameHomePlayButton->SetVisible(Utils::GetAnalytcisSceneName(Scenes::GetActive().GetName()) == SceneName::Home);
}

}  // namespace mivo
