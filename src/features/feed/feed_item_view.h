#pragma once

#include <memory>

#include "features/my_games/lazy_texture_component.h"
#include "framework/ui/button_base.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace mivo {

struct FeedItemData;

/// A lazy picture of the feed.
class FeedTextureComponent : public LazyTextureComponent {
  ENGINE_TYPE(FeedTextureComponent);

 protected:
  bool IsScreenOpen() const override;
  bool IsPointInsideScreenLoadingArea(Vector2 point) const override;
  void LogEmptyUrl() override;
};

/// A banner of the feed: title, description, how long ago it came, and two pictures. A tap runs its call to action.
class FeedItemView : public ButtonBase {
  ENGINE_TYPE(FeedItemView);

 public:
  static constexpr std::string_view CLICK_SOUND = "Library_ButtonClick";

  void SetModel(std::shared_ptr<FeedItemData> model);
  void ExecuteCTA(Callback<bool> callback);

  const Ref<FeedTextureComponent>& CoverPhotoFeedTexture() const { return _coverPhotoFeedTexture; }
  const Ref<FeedTextureComponent>& RoundFeedTexture() const { return _roundFeedTexture; }
  const std::shared_ptr<FeedItemData>& ItemModel() const { return _itemModel; }
  const Ref<Text>& TimeAgo() const { return _timeAgo; }

 protected:
  void OnClick() override;

 private:
  // Settings
  Ref<Text> _title;
  Ref<Text> _description;
  Ref<Text> _timeAgo;
  Ref<FeedTextureComponent> _coverPhotoFeedTexture;
  Ref<FeedTextureComponent> _roundFeedTexture;
  Color _grayTimeAgoColor{0.627451f, 0.627451f, 0.627451f, 1};

  std::shared_ptr<FeedItemData> _itemModel;
};

/// On an item of the feed: makes the item taller when its text needs more room than it was given.
class LargerHightByFeedItemText : public Component {
  ENGINE_TYPE(LargerHightByFeedItemText);

 private:
  void OnStart() override;

  // Settings
  Ref<Text> _text;
  Ref<RectTransform> _feedItemRect;
};

}  // namespace mivo
