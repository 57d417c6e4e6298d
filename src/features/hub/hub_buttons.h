#pragma once

#include "framework/mivo.h"

namespace engine {
class RectTransform;
class Toggle;
}  // namespace engine

namespace mivo {

class GameHomePlayButton;

/// The bar itself: a header and a footer with the tabs, shown as the view mode asks.
class HubButtons : public Component {
  ENGINE_TYPE(HubButtons);

 public:
  ENGINE_NESTED_ENUM(ViewMode, Home = 0, WithoutHeader = 1, Snapshot = 2);

  ViewMode CurrentViewMode() const { return _currentViewMode; }
  Ref<RectTransform> HeaderRectTransform() const;
  Ref<RectTransform> FooterRectTransform() const;
  const Ref<Toggle>& HomeToggle() const { return _homeToggle; }
  const Ref<Toggle>& LibraryToggle() const { return _libraryToggle; }
  const Ref<GameHomePlayButton>& GetGameHomePlayButton() const { return _gameHomePlayButton; }

  /// Header, footer and the game's play button.
  void ShowHubHomeMode();
  /// The footer alone, under a feature screen.
  void ShowHubWithoutHeader();
  /// Nothing of the bar.
  void ShowHubSnapshotMode();
  void ActiveFooter();
  /// Shows the game's play button on the home scene when the game uses it, and fetches its picture.
  void SyncGameHomeButton();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnTeardown() override;

 private:
  void Apply(ViewMode mode);
  bool OnBackButton();

  // Settings
  Ref<SceneObject> _header;
  Ref<SceneObject> _footer;
  Ref<Toggle> _homeToggle;
  Ref<Toggle> _libraryToggle;
  Ref<GameHomePlayButton> _gameHomePlayButton;
  Ref<SceneObject> _emptyWidget;
  Ref<SceneObject> _nextGameWidget;

  ViewMode _currentViewMode = ViewMode::Home;
  bool _useHomePlayButton = false;
};

}  // namespace mivo
