#include "features/feed/feed_view.h"

#include "engine/scene/app.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"
#include "features/feed/feed_data.h"
#include "features/feed/feed_data_manager.h"
#include "features/feed/feed_item_view.h"
#include "features/hub/hub_buttons.h"
#include "features/hub/hub_canvas.h"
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

REGISTER_COMPONENT(FeedView, AddressablesFeatureViewBase, _portraitItem, _landscapeItem, _scrollRect, OnScroll);
REGISTER_COMPONENT(FeedViewSpawner, Component, _tempCanvas);

void FeedView::OpenScene() {
  *IsSceneOpen = true;
  Scenes::Load(SCENE_NAME, LoadMode::Additive);
}

void FeedView::CloseScene() {
  *IsSceneOpen = false;
  if (const Ref<Scene> scene = GetObject().GetScene()) Scenes::Unload(scene->GetName());
}

void FeedView::OnCreate() {
  AddressablesFeatureViewBase::OnCreate();
  // A screen that comes after its scene was closed, as when another tab was quicker, goes at once.
  if (!Scenes::FindLoaded(SCENE_NAME)) {
    _isClosedBeforeShown = true;
    *IsSceneOpen = false;
    GetObject().Destroy();
    return;
  }
  Instance = this;
  if (!*IsSceneOpen) Utils::SystemLogError("Please use the method OpenScene to open the Feed scene!");
  WindowManager::OnBackButtonAction.Add(this, &GoHome);
  GetObject().MoveToScene(*Scenes::FindLoaded(SCENE_NAME));
  GlobalEvents::OnCoreSceneOpen(std::string(SCENE_NAME));
}

void FeedView::OnTeardown() {
  if (App::IsQuitting()) return;
  AddressablesFeatureViewBase::OnTeardown();
  if (_isClosedBeforeShown) return;
  if (Instance == this) Instance = nullptr;
  if (*IsSceneOpen) {
    Utils::SystemLogError("Please use the method CloseScene to close the Feed scene!");
    *IsSceneOpen = false;
  }
  WindowManager::OnBackButtonAction.Remove(this);
  GlobalEvents::OnCoreSceneClose(std::string(SCENE_NAME));
}

void FeedView::OnStart() { StartRoutine(Build()); }

bool FeedView::IsLandscape() const { return GetOrientationType() == OrientationType::Landscape; }

Ref<SceneObject> FeedView::GetParent() const {
  SceneObject& content = _scrollRect->GetContent().GetObject();
  if (!IsLandscape()) return content;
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
  CalculateTexturesLoadingAreaBounds();
  if (!FeedDataManager::Instance || !FeedDataManager::Instance->CurrentFeedData()) co_return;
  _feedItemModels = FeedDataManager::Instance->CurrentFeedData()->items;
  for (const std::shared_ptr<FeedItemData>& model : _feedItemModels) CreateItem(model);
  Layout::Flush();
  // Copied: a page that arrives meanwhile adds items, which get their pictures as they are made.
  const std::vector<Ref<FeedItemView>> items = _feedItems;
  for (const Ref<FeedItemView>& item : items) {
    if (!item) continue;
    item->CoverPhotoFeedTexture()->OnItemReady();
    item->RoundFeedTexture()->OnItemReady();
    co_await Seconds(ITEM_READY_INTERVAL);
  }
}

Ref<FeedItemView> FeedView::CreateItem(const std::shared_ptr<FeedItemData>& model) {
  Ref<FeedItemView> original;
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
  if (IsLandscape()) _landscapeRightContent = !_landscapeRightContent;
  return item;
}

void FeedView::OnScroll(Vector2 position) {
  if (position.y > LOAD_MORE_POSITION || _feedItems.empty() || !FeedDataManager::Instance) return;
  const Ref<FeedItemView>& last = _feedItems.back();
  if (!last || !last->ItemModel()) return;
  if (!FeedDataManager::Instance->GetNewDataFromServer(last->ItemModel()->feedId)) return;
  StopRoutine(UPDATE_ROUTINE);
  StartRoutine(UpdateFeedViewWhenFinishedGetNewData(), UPDATE_ROUTINE);
}

Routine FeedView::UpdateFeedViewWhenFinishedGetNewData() {
  co_await NextFrame();
  co_await Until([] { return !FeedDataManager::Instance || !FeedDataManager::Instance->IsGettingDataFromServer(); });
  if (!FeedDataManager::Instance || !FeedDataManager::Instance->CurrentFeedData()) co_return;
  const std::vector<std::shared_ptr<FeedItemData>> models = FeedDataManager::Instance->CurrentFeedData()->items;
  for (const std::shared_ptr<FeedItemData>& model : models) {
    const bool shown = std::ranges::any_of(_feedItems, [&model](const Ref<FeedItemView>& item) {
      return item && item->ItemModel() && item->ItemModel()->feedId == model->feedId;
    });
    if (shown) continue;
    if (const Ref<FeedItemView> item = CreateItem(model)) {
      item->CoverPhotoFeedTexture()->OnItemReady();
      item->RoundFeedTexture()->OnItemReady();
    }
  }
}

void FeedView::CalculateTexturesLoadingAreaBounds() {
  if (!_scrollRect) return Utils::SystemLogError("_scrollRect is null!", this);
  const std::array<Vector2, 4> corners = _scrollRect->GetRectTransform().GetWorldCorners();
  _loadingTexturesAreaBounds = Bounds{corners[0], {}};
  for (size_t i = 1; i < corners.size(); ++i) _loadingTexturesAreaBounds.Encapsulate(corners[i]);
}

bool FeedView::IsPointInsideLoadingTextureAreaBounds(Vector2 point) const {
  return _loadingTexturesAreaBounds.Contains(point);
}

void FeedViewSpawner::OnStart() { StartRoutine(Spawn()); }

Routine FeedViewSpawner::Spawn() {
  ShowHubWithoutHeader();
  co_await Until([] { return !FeedDataManager::Instance || !FeedDataManager::Instance->IsPreparing(); });
  if (const Ref<FeedDataManager>& manager = FeedDataManager::Instance) manager->TryLoadPreparedFeature(true);
  if (_tempCanvas) _tempCanvas->Destroy();
}

}  // namespace mivo
