#pragma once

#include "framework/mivo.h"

namespace engine {
class Sprite;
}

namespace mivo {

class GameOnDevice;
class ListBox;
class ListPositionCtrl;
class SuggestedGameBar;
struct MyGamesSuggestionsData;

/// The my-games screen's controller: a carousel box for each installed game, and under it the games suggested beside
/// the one in the middle.
class MyGamesSuggestions : public Component {
  ENGINE_TYPE(MyGamesSuggestions);

 public:
  static constexpr float FOCUS_SCALE_TIME = 0.1f;
  static constexpr float UNFOCUSED_SCALE = 0.85f;

  static inline Ref<MyGamesSuggestions> Instance;

  void UpdateInstalledGames();
  void CreateDeviceGamesScrollItems();
  /// When the carousel comes to rest with this box in the middle.
  void OnFocus(Ref<ListBox> box);
  Routine ShowGameSuggestions();
  void ShowSimilarGames(const MyGamesSuggestionsData& data);
  void DeactivateAllSuggestedGames();
  void ScaleGameDevice(ListBox& box, float scale, float time);
  /// For the screen's scroll control: the first scroll is told once.
  void OnStartScroll();
  void OnGameResume();

  const Shared<const std::vector<int>>& GamesIdOnDevice() const { return _gamesIdOnDevice; }
  int CurrentGameID() const { return _currentGameID; }
  const Ref<ListPositionCtrl>& GetListPositionCtrl() const { return _listPositionCtrl; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnTeardown() override;

  // Settings
  Ref<GameOnDevice> _gameOnDevice;
  Ref<SceneObject> _gamesHolder;
  Ref<SuggestedGameBar> _suggestedGameBar;
  Ref<SceneObject> _sameGamesHolder;
  Ref<ListPositionCtrl> _listPositionCtrl;
  CallList _OnStartScroll;
  Shared<Sprite> _downloadSprite;
  Shared<Sprite> _playSprite;

  bool _isUserScrolled = false;
  Shared<const std::vector<int>> _gamesIdOnDevice;
  Ref<ListBox> _lastFocusedListBox;
  Ref<GameOnDevice> _currentSelectButton;
  int _currentGameID = 0;
  RoutineHandle _showGameSuggestions;
  int _contentBaseChildCount = 0;
};

}  // namespace mivo
