/*
 * Fills a carousel with one box per installed game and, when it settles on a box, shows that
 * game's suggestions as bars. OnStart reads the installed ids and then makes the boxes from them;
 * OnFocus records the centred game and starts a routine that waits for the manager's data before
 * ShowSimilarGames places the bars. Bars are hidden and reused rather than destroyed, so the
 * holder keeps those made for earlier games. The handlers hooked up in OnCreate are taken off in
 * OnTeardown.
 */
#include "features/my_games/my_games_suggestions.h"

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout/layout.h"
#include "features/carousel/list_box.h"
#include "features/carousel/list_position_ctrl.h"
#include "features/library/data/library_data_manager.h"
#include "features/my_games/game_on_device.h"
#include "features/my_games/my_games_manager.h"
#include "features/my_games/my_games_suggestions_data.h"
#include "features/my_games/my_games_texture_component.h"
#include "features/my_games/my_games_view.h"
#include "features/my_games/suggested_game_bar.h"
#include "framework/app/app_lifecycle_listener.h"

namespace mivo {

REGISTER_COMPONENT(MyGamesSuggestions, Component, _gameOnDevice, _gamesHolder, _suggestedGameBar, _sameGamesHolder,
                   _listPositionCtrl, _OnStartScroll, _downloadSprite, _playSprite, OnStartScroll);

void MyGamesSuggestions::OnCreate() {
  Instance = this;
  if (_listPositionCtrl) {
    _listPositionCtrl->OnInstanceStopAction.Add(this, &MyGamesSuggestions::OnFocus);
    _listPositionCtrl->OnInstanceBeginDragAction.Add(this, [this](const PointerEvent&) { OnStartScroll(); });
  }
  AppLifecycleListener::OnGameResumeAction.Add(this, &MyGamesSuggestions::OnGameResume);
}

void MyGamesSuggestions::OnTeardown() {
  // Clears the pointer only if it still points here, since a newer instance may have taken it
  // over.
  if (Instance == this) Instance = nullptr;
  if (_listPositionCtrl) {
    _listPositionCtrl->OnInstanceStopAction.Remove(this);
    _listPositionCtrl->OnInstanceBeginDragAction.Remove(this);
  }
  AppLifecycleListener::OnGameResumeAction.Remove(this);
}

void MyGamesSuggestions::OnStart() {
  if (const Ref<MyGamesView>& view = MyGamesView::Instance) view->CalculateTexturesLoadingAreaBounds();
  Layout::Flush();
  // Counted before any bar is made: ShowSimilarGames places the bars after these first children.
  // The installed ids must then be read before the boxes are made from them.
  _contentBaseChildCount = _sameGamesHolder->GetChildCount();
  UpdateInstalledGames();
  CreateDeviceGamesScrollItems();
}

void MyGamesSuggestions::OnGameResume() { UpdateInstalledGames(); }

void MyGamesSuggestions::UpdateInstalledGames() {
  const Ref<LibraryDataManager>& library = LibraryDataManager::Instance;
  // Without a library the list is empty but not null, so the code that dereferences it needs no
  // check of its own.
  _gamesIdOnDevice = library ? library->GetInstalledGames() : MakeShared<const std::vector<int>>();
  if (const Ref<MyGamesManager>& manager = MyGamesManager::Instance) manager->GetSuggestionsIfNeeded(*_gamesIdOnDevice);
}

// Adds a new box for each installed id and removes none, so a second call would put a second set
// under the holder.
void MyGamesSuggestions::CreateDeviceGamesScrollItems() {
  const std::vector<int>& games = *_gamesIdOnDevice;
  std::vector<Ref<ListBox>> boxes(games.size());
  for (size_t i = 0; i < games.size(); ++i) {
    GameOnDevice& box = Instantiate(*_gameOnDevice, {.parent = _gamesHolder});
    box.SetGameID(games[i]);
    boxes[i] = box.GetComponent<ListBox>();
  }
  _listPositionCtrl->SetListBoxes(std::move(boxes));
}

void MyGamesSuggestions::OnFocus(Ref<ListBox> box) {
  if (!box) return;
  ScaleGameDevice(*box, 1, FOCUS_SCALE_TIME);
  const Ref<GameOnDevice> game = box->GetComponent<GameOnDevice>();
  // A box that settles again is still scaled to 1 above, but its suggestions are not shown anew.
  if (box == _lastFocusedListBox) return;
  if (_lastFocusedListBox) ScaleGameDevice(*_lastFocusedListBox, UNFOCUSED_SCALE, FOCUS_SCALE_TIME);
  _lastFocusedListBox = box;
  _currentSelectButton = game;
  _currentGameID = game ? game->GameId : 0;
  // The id has to be set before this, as ShowSimilarGames reads _currentGameID once the data is
  // there.
  RestartRoutine(_showGameSuggestions, ShowGameSuggestions());
}

void MyGamesSuggestions::ScaleGameDevice(ListBox& box, float scale, float time) {
  Tween::Scale(box, scale, time).With(Ease::Linear);
}

Routine MyGamesSuggestions::ShowGameSuggestions() {
  co_await Until([] { return MyGamesManager::Instance && MyGamesManager::Instance->CurrentSuggestionsData; });
  // The data is kept alive while the bars are made, should a reply replace it
  // meanwhile.
  const std::shared_ptr<const MyGamesSuggestionsData> data = MyGamesManager::Instance->CurrentSuggestionsData;
  ShowSimilarGames(*data);
}

void MyGamesSuggestions::DeactivateAllSuggestedGames() {
  for (int i = 0; i < _sameGamesHolder->GetChildCount(); ++i) {
    SceneObject& child = _sameGamesHolder->GetChild(i);
    if (child.GetComponent<SuggestedGameBar>()) child.SetActive(false);
  }
}

void MyGamesSuggestions::ShowSimilarGames(const MyGamesSuggestionsData& data) {
  DeactivateAllSuggestedGames();
  const std::vector<int>* suggested = data.suggestions.Find(_currentGameID);
  if (!suggested) return;
  const std::vector<int>& ids = *suggested;
  for (int i = 0; i < std::ssize(ids); ++i) {
    const int id = ids[i];
    // With 2 base children, the suggestions at 0 and 1 go to indices 2 and 3.
    const int sibling = i + _contentBaseChildCount;
    Ref<SuggestedGameBar> existing;
    // Hidden bars are searched too, so a game suggested before gets its old bar back instead of a
    // second one.
    for (int child = 0; child < _sameGamesHolder->GetChildCount() && !existing; ++child) {
      const Ref<SuggestedGameBar> bar = _sameGamesHolder->GetChild(child).GetComponent<SuggestedGameBar>();
      if (bar && bar->gameId == id) existing = bar;
    }
    if (existing) {
      existing->GetObject().SetActive(true);
      existing->GetObject().SetSiblingIndex(std::min(sibling, _sameGamesHolder->GetChildCount() - 1));
      continue;
    }
    const MyGamesSuggestionsData::GameInfo* info = data.gamesInfo.Find(id);
    if (!info) continue;
    SuggestedGameBar& bar = Instantiate(*_suggestedGameBar, {.parent = _sameGamesHolder});
    // The new bar is already counted here. The clamp matters when an earlier id was skipped for
    // lack of info: with 2 base children and no other bars, the suggestion at 1 wants index 3, but
    // the holder has 3 children, so it gets 2.
    bar.GetObject().SetSiblingIndex(std::min(sibling, _sameGamesHolder->GetChildCount() - 1));
    bar.gameId = id;
    bar.SetGameName(info->title);
    bar.SetIndicatorIcon(Contains(*_gamesIdOnDevice, id) ? _playSprite : _downloadSprite);
    bar.SetStars(info->rating);
    if (const Ref<SuggestedGameWidget>& widget = bar.GetGameIcon()) {
      widget->Init(id, info->iconUrl);
      if (const Ref<MyGamesTextureComponent>& picture = widget->GetTextureComponent()) picture->OnItemReady();
    }
  }
}

void MyGamesSuggestions::OnStartScroll() {
  if (_isUserScrolled) return;
  // Raised before the call, so a listener that sets off another scroll does not get in here again.
  _isUserScrolled = true;
  _OnStartScroll();
}

}  // namespace mivo
