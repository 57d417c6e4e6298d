/*
 * Shows one feed item and passes its tap to the item's call to action. SetModel must come first,
 * as it supplies both the texts and the model that a tap uses. The feed's lazy pictures ask the
 * open FeedView whether they may load, and a separate component grows an item whose text does not
 * fit.
 */
#include "features/feed/feed_item_view.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "features/feed/feed_data.h"
#include "features/feed/feed_view.h"
#include "framework/sound/sound_manager.h"
#include "framework/utils/logging.h"
#include "framework/utils/platform.h"

namespace mivo {

namespace {

constexpr int64_t MINUTE = 60;
constexpr int64_t HOUR = 3600;
constexpr int64_t DAY = 86400;

}  // namespace

REGISTER_COMPONENT(FeedTextureComponent, LazyTextureComponent);
REGISTER_COMPONENT(FeedItemView, ButtonBase, _title, _description, _timeAgo, _coverPhotoFeedTexture, _roundFeedTexture,
                   _grayTimeAgoColor);
REGISTER_COMPONENT(LargerHightByFeedItemText, Component, _text, _feedItemRect);

// Both are needed: the flag tells that the scene is open, the instance that there is a view to ask
// for its loading area.
bool FeedTextureComponent::IsScreenOpen() const { return FeedView::Instance && *FeedView::IsSceneOpen; }

bool FeedTextureComponent::IsPointInsideScreenLoadingArea(Vector2 point) const {
  return FeedView::Instance && FeedView::Instance->IsPointInsideLoadingTextureAreaBounds(point);
}

void FeedTextureComponent::LogEmptyUrl() { Utils::SystemLogError("textureUrl is null or empty!", this); }

void FeedItemView::SetModel(std::shared_ptr<FeedItemData> model) {
  _itemModel = std::move(model);
  if (_title) _title->SetText(_itemModel->title);
  if (_description) _description->SetText(_itemModel->description);
  if (!_timeAgo) return;
  // The clock is in milliseconds and the item's stamp in seconds. An age of 0 or less, as when the
  // device clock is behind, hides the label.
  const int64_t age = Utils::GetTimeNow() / 1000 - _itemModel->timestamp;
  _timeAgo->GetObject().SetActive(age > 0);
  if (age <= 0) return;
  // Units are cut, not rounded: 59 gives "59 sec ago", 119 gives "1 min ago", 7200 gives "2 hr
  // ago" and 172800 gives "2 days ago". From one hour on the label also turns gray.
  if (age < MINUTE) return _timeAgo->SetText(fmt::format("{} sec ago", age));
  if (age < HOUR) return _timeAgo->SetText(fmt::format("{} min ago", age / MINUTE));
  _timeAgo->SetColor(_grayTimeAgoColor);
  _timeAgo->SetText(age < DAY ? fmt::format("{} hr ago", age / HOUR) : fmt::format("{} days ago", age / DAY));
}

void FeedItemView::OnClick() {
  if (SoundManager::instance) SoundManager::instance->Play(CLICK_SOUND, {.volume = 1, .pitch = 1, .channel = 0});
  ExecuteCTA({});
}

void FeedItemView::ExecuteCTA(Callback<bool> callback) {
  if (_itemModel) _itemModel->feedItemCTA.Execute(std::move(callback));
}

void LargerHightByFeedItemText::OnStart() {
  if (!_text || !_feedItemRect) return;
  // A text that needs 80 but has 50 is short by 30, so an item 200 tall becomes 230. An item is
  // never made smaller.
  const float shortage = _text->GetPreferredHeight() - _text->GetRectTransform().GetSize().y;
  if (shortage <= 0) return;
  const Vector2 size = _feedItemRect->GetSizeDelta();
  _feedItemRect->SetSizeDelta({size.x, size.y + shortage});
}

}  // namespace mivo
