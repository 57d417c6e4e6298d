#pragma once

#include <memory>

#include "features/addressables/addressables_feature_view_base.h"

namespace engine {
class ScrollView;
}

namespace mivo {

class FeedItemView;
struct FeedItemData;

/// The news feed's screen: its items as banners in a scroll view, one column in portrait and two that take turns in
/// landscape. Scrolling to the end asks for the next page. It lives in its own scene, "Feed", over the scene below,
/// and the hub's tabs open and close it.
class FeedView : public AddressablesFeatureViewBase {
  ENGINE_TYPE(FeedView);

 public:
  static constexpr std::string_view SCENE_NAME = "Feed";
  /// How near the end, in the scroll view's normalised position, the next page is asked for.
  static constexpr float LOAD_MORE_POSITION = 0.1f;
  static constexpr float ITEM_READY_INTERVAL = 0.1f;
  static constexpr std::string_view UPDATE_ROUTINE = "UpdateFeedViewWhenFinishedGetNewData";

  static inline PerRun<bool> IsSceneOpen{false};
  static inline Ref<FeedView> Instance;

  /// Loads the screen's scene over the current ones.
  static void OpenScene();
  void CloseScene();

  /// Bound to the scroll view's position.
  void OnScroll(Vector2 position);
  void CalculateTexturesLoadingAreaBounds();
  bool IsPointInsideLoadingTextureAreaBounds(Vector2 point) const;
  Routine UpdateFeedViewWhenFinishedGetNewData();

  const std::vector<Ref<FeedItemView>>& FeedItems() const { return _feedItems; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnTeardown() override;

 private:
  Routine Build();
  /// Null for a layout that it has no template for.
  Ref<FeedItemView> CreateItem(const std::shared_ptr<FeedItemData>& model);
  Ref<SceneObject> GetParent() const;
  bool IsLandscape() const;
  void ShowEmptyNotice(bool isShown);

  // Settings
  Ref<FeedItemView> _portraitItem;
  Ref<FeedItemView> _landscapeItem;
  Ref<ScrollView> _scrollRect;
  /// Shown while the feed has no item: offline, or when there is no news.
  Ref<SceneObject> _emptyNotice;

  Bounds _loadingTexturesAreaBounds;
  bool _isClosedBeforeShown = false;
  std::vector<Ref<FeedItemView>> _feedItems;
  std::vector<std::shared_ptr<FeedItemData>> _feedItemModels;
  bool _landscapeRightContent = false;
};

/// In the "Feed" scene: opens the screen once the feature has prepared it, and until then shows a stand-in.
class FeedViewSpawner : public Component {
  ENGINE_TYPE(FeedViewSpawner);

 private:
  void OnStart() override;

  // Settings
  Ref<SceneObject> _tempCanvas;
};

}  // namespace mivo
