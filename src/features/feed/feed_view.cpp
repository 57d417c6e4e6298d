/*
 * Runs the feed screen, from opening its scene to filling the list and extending it. Build asks
 * for a fresh feed, waits if a download started, then creates the items and readies their pictures
 * one after another. OnScroll asks for a further page near the end of the list, and a second
 * routine adds what arrived. Both routines look the manager up again after waiting, since it may
 * be gone by then.
 */
#include "features/feed/feed_view.h"

#include "engine/scene/app.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"
#include "features/feed/feed_data.h"
#include "features/feed/feed_data_manager.h"
#include "features/feed/feed_item_view.h"
#include "features/my_games/scene_screen.h"
#include "framework/utils/logging.h"

namespace mivo {

REGISTER_COMPONENT(FeedView, AddressablesFeatureViewBase, _portraitItem, _landscapeItem, _scrollRect, _emptyNotice,
                   OnScroll);
REGISTER_COMPONENT(FeedViewSpawner, Component, _tempCanvas);

void FeedView::OpenScene() { SceneScreen::Open(IsSceneOpen, SCENE_NAME); }

void FeedView::CloseScene() { SceneScreen::Close(IsSceneOpen, GetObject()); }

void FeedView::OnCreate() {
  AddressablesFeatureViewBase::OnCreate();
  // Enter decides whether this view may stay and gets the callback that sets Instance. The outcome
  // is kept because OnTeardown must treat a refused view differently.
  _isClosedBeforeShown =
      !SceneScreen::Enter(*this, IsSceneOpen, SCENE_NAME, "Please use the method OpenScene to open the Feed scene!",
                          [this] { Instance = this; });
}

void FeedView::OnTeardown() {
  // Nothing is tidied up while the app is quitting, the base class's part included.
  if (App::IsQuitting()) return;
  AddressablesFeatureViewBase::OnTeardown();
  // A view that was refused at creation must not go through Leave, which is given the shared open
  // flag.
  if (_isClosedBeforeShown) return;
  if (Instance == this) Instance = nullptr;
  SceneScreen::Leave(*this, IsSceneOpen, SCENE_NAME, "Please use the method CloseScene to close the Feed scene!");
}

void FeedView::OnStart() { StartRoutine(Build()); }

bool FeedView::IsLandscape() const { return GetOrientationType() == OrientationType::Landscape; }

Ref<SceneObject> FeedView::GetParent() const {
  SceneObject& content = _scrollRect->GetContent().GetObject();
  if (!IsLandscape()) return content;
  // Landscape items go left and right in turn: three items land in columns 0, 1 and 0. A missing
  // column is logged and the content itself is used.
  const int column = _landscapeRightContent ? 1 : 0;
  if (column >= content.GetChildCount()) {
    Utils::SystemLogError(fmt::format("The feed has no column [{}]", column));
    return content;
  }
  return content.GetChild(column);
}

Routine FeedView::Build() {
  const Ref<FeedDataManager>& manager = FeedDataManager::Instance;
  if (!manager) co_return;
  const bool started = manager->GetNewDataFromServer();
  co_await NextFrame();
  if (started)
    co_await Until([] { return !FeedDataManager::Instance || !FeedDataManager::Instance->IsGettingDataFromServer(); });
  // Pictures compare their position with this area, so it is measured before any item is created.
  CalculateTexturesLoadingAreaBounds();
  // Shown before items exist; the first successful CreateItem hides it, so it stays up for an
  // empty feed.
  ShowEmptyNotice(true);
  if (!FeedDataManager::Instance || !FeedDataManager::Instance->CurrentFeedData()) co_return;
  _feedItemModels = FeedDataManager::Instance->CurrentFeedData()->items;
  for (const std::shared_ptr<FeedItemData>& model : _feedItemModels) CreateItem(model);
  // Brings the layout up to date so that the items have their places before their pictures are
  // told to start.
  Layout::Flush();
  // Copied: a page that arrives meanwhile adds items, which get their pictures as they are made.
  const std::vector<Ref<FeedItemView>> items = _feedItems;
  for (const Ref<FeedItemView>& item : items) {
    // The loop waits between items, so one may have been destroyed in the meantime.
    if (!item) continue;
    item->CoverPhotoFeedTexture()->OnItemReady();
    item->RoundFeedTexture()->OnItemReady();
    co_await Seconds(ITEM_READY_INTERVAL);
  }
}

Ref<FeedItemView> FeedView::CreateItem(const std::shared_ptr<FeedItemData>& model) {
  Ref<FeedItemView> original;
  // A layout outside the enum matches no case and leaves the template empty, as does an unset
  // template; either way the item is skipped.
  switch (model->layout) {
    case LayoutType::LandscapeBanner: original = _landscapeItem; break;
    case LayoutType::PortraitBanner: original = _portraitItem; break;
  }
  if (!original) {
    Utils::SystemLogError(fmt::format("No case found for itemModel.layout[{}]", model->layout), this);
    return nullptr;
  }
  FeedItemView& item = Instantiate(*original, {.parent = GetParent()});
  item.SetModel(model);
  item.CoverPhotoFeedTexture()->SetTexture(model->assets.coverPhotoUrl);
  item.RoundFeedTexture()->SetTexture(model->assets.roundPhotoUrl);
  _feedItems.push_back(item);
  ShowEmptyNotice(false);
  // Switched only after an item was made, so a skipped one does not leave a hole in a column.
  if (IsLandscape()) _landscapeRightContent = !_landscapeRightContent;
  return item;
}

void FeedView::ShowEmptyNotice(bool isShown) {
  if (_emptyNotice) _emptyNotice->SetActive(isShown && _feedItems.empty());
}

void FeedView::OnScroll(Vector2 position) {
  // The position falls towards the end of the list, so anything above the threshold is still too
  // far from it.
  if (position.y > LOAD_MORE_POSITION || _feedItems.empty() || !FeedDataManager::Instance) return;
  const Ref<FeedItemView>& last = _feedItems.back();
  if (!last || !last->ItemModel()) return;
  // The last shown item marks where the next page starts. The manager refuses a repeated id or a
  // request during a download, so the stream of scroll events does not start a download each time.
  if (!FeedDataManager::Instance->GetNewDataFromServer(last->ItemModel()->feedId)) return;
  // Ends an earlier wait under the same name, so two routines do not add items side by side.
  StopRoutine(UPDATE_ROUTINE);
  StartRoutine(UpdateFeedViewWhenFinishedGetNewData(), UPDATE_ROUTINE);
}

Routine FeedView::UpdateFeedViewWhenFinishedGetNewData() {
  co_await NextFrame();
  co_await Until([] { return !FeedDataManager::Instance || !FeedDataManager::Instance->IsGettingDataFromServer(); });
  if (!FeedDataManager::Instance || !FeedDataManager::Instance->CurrentFeedData()) co_return;
  const std::vector<std::shared_ptr<FeedItemData>> models = FeedDataManager::Instance->CurrentFeedData()->items;
  for (const std::shared_ptr<FeedItemData>& model : models) {
    // The list may have grown by a page or been replaced by a full feed, so items are matched by
    // id, and only those not yet shown are added at the end.
    const bool shown = std::ranges::any_of(_feedItems, [&model](const Ref<FeedItemView>& item) {
      return item && item->ItemModel() && item->ItemModel()->feedId == model->feedId;
    });
    if (shown) continue;
    if (const Ref<FeedItemView> item = CreateItem(model)) {
      // Pictures of added items are readied at once, without the pause that Build puts between
      // items.
      item->CoverPhotoFeedTexture()->OnItemReady();
      item->RoundFeedTexture()->OnItemReady();
    }
  }
}

void FeedView::CalculateTexturesLoadingAreaBounds() {
  if (!_scrollRect) return Utils::SystemLogError("_scrollRect is null!", this);
  // Measured once in world space while building; the pictures' points are tested against this
  // stored area.
  _loadingTexturesAreaBounds = SceneScreen::WorldBoundsOf(_scrollRect->GetRectTransform());
}

bool FeedView::IsPointInsideLoadingTextureAreaBounds(Vector2 point) const {
  return _loadingTexturesAreaBounds.Contains(point);
}

// The spawning routine is shared with other screens and is told here which manager to work with.
void FeedViewSpawner::OnStart() { StartRoutine(SceneScreen::Spawn<FeedDataManager>(_tempCanvas)); }

}  // namespace mivo
