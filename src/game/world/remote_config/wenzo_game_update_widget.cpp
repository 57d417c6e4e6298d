/*
 * Offers an available update as an icon that opens the popup. The icon appears through Init, when
 * the pictures are already stored, or through OnTextureDownloaded, when the icon arrives later.
 * Both end in Show, which keeps the item for OnClick.
 */
#include "game/world/remote_config/wenzo_game_update_widget.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/raw_image.h"
#include "framework/sound/sound_manager.h"
#include "framework/storage/file_manager.h"
#include "framework/storage/remote_assets_manager.h"
#include "framework/utils/logging.h"
#include "framework/utils/platform.h"
#include "game/world/remote_config/wenzo_game_update_popup.h"
#include "game/world/remote_config/wenzo_remote_config_manager.h"

namespace game {

REGISTER_COMPONENT(WenzoGameUpdateWidget, Component, _rawImage, _button, OnClick);

using Item = ConfigData::ZoneBuildingItem;

void WenzoGameUpdateWidget::OnCreate() {
  if (_button) _button->OnClick.Add(this, &WenzoGameUpdateWidget::OnClick);
  WenzoRemoteConfigManager::OnTextureDownloadedAction.Add(this, &WenzoGameUpdateWidget::OnTextureDownloaded);
}

Routine WenzoGameUpdateWidget::InitWhenSoundIsReady() {
  // Only the editor waits here; elsewhere Init runs straight away.
  if (Utils::IsEditor()) co_await Until([] { return static_cast<bool>(SoundManager::instance); });
  Init();
}

void WenzoGameUpdateWidget::Init() {
  if (!WenzoRemoteConfigManager::Instance) return;
  const std::vector<Item>& items = WenzoRemoteConfigManager::Instance->Data().zoneBuildingItems;
  if (items.empty()) return;
  const Item& first = items.front();
  // Only the first item counts here, and both its cover and its icon must be stored.
  if (first.type == Item::Type::UpdateAvailable && first.IsReady(/*checkIcon=*/true)) Show(&first);
}

void WenzoGameUpdateWidget::OnTextureDownloaded(const Item& item, const std::string& url) {
  // The url is compared because an item has several; a finished cover must not trigger the icon.
  if (item.type == Item::Type::UpdateAvailable && url == item.iconUrl) Show(&item);
}

void WenzoGameUpdateWidget::Show(const Item* item) {
  if (!item) return Utils::SystemLogError("item is null!", this);
  const Shared<Texture> icon =
      FileManager::instance->TryLoadTexture(mivo::RemoteAssetsManager::Instance->GetTextureNameForUrl(item->iconUrl));
  // Checked before anything is shown, so a missing icon leaves the widget and its stored item as
  // they were.
  if (!icon) return Utils::SystemLogError("No texture found!", this);
  _rawImage->GetObject().SetActive(true);
  _rawImage->GetObject().SetLocalScale(POP_START_SCALE);
  Tween::Scale(_rawImage, 1, POP_SECONDS).With(Ease::OutBack);
  _rawImage->SetTexture(icon);
  // After SetTexture, since the native size is that of the texture.
  _rawImage->SetNativeSize();
  // A copy, so that a later click does not depend on the caller's pointer.
  _item = *item;
}

// Without a stored item null is passed, which the popup's Init logs and refuses.
void WenzoGameUpdateWidget::OnClick() { WenzoGameUpdatePopup::Show(_item ? &*_item : nullptr); }

}  // namespace game
