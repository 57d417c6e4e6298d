/*
 * Switches the marks above one map building according to its remote configuration item, and opens
 * the update popup on a tap. The item can arrive two ways: Init reads what the config manager
 * already holds, and OnTextureDownloaded catches pictures that arrive later. Both go through
 * SetRemoteData, which keeps a copy for OnPointerClick. Until then the marks stay as the scene has
 * them and taps do nothing.
 */
#include "game/world/remote_config/world_building_remote_config_view.h"

#include "framework/sound/sound_manager.h"
#include "framework/utils/logging.h"
#include "framework/utils/platform.h"
#include "game/world/remote_config/wenzo_game_update_popup.h"
#include "game/world/remote_config/wenzo_remote_config_manager.h"

namespace game {

REGISTER_COMPONENT(WorldBuildingRemoteConfigView, StationaryInteractableItem, _underConstruction, _playable,
                   _earlyAccess, _updateAvailable, _worldBuildingType);

using Item = ConfigData::ZoneBuildingItem;

void WorldBuildingRemoteConfigView::OnCreate() {
  StationaryInteractableItem::OnCreate();
  WenzoRemoteConfigManager::OnTextureDownloadedAction.Add(this, &WorldBuildingRemoteConfigView::OnTextureDownloaded);
}

Routine WorldBuildingRemoteConfigView::InitWhenSoundIsReady() {
  // Only in the editor may the sound manager come up after this component; elsewhere Init runs
  // without waiting.
  if (Utils::IsEditor()) co_await Until([] { return static_cast<bool>(SoundManager::instance); });
  Init();
}

void WorldBuildingRemoteConfigView::Init() {
  if (!WenzoRemoteConfigManager::Instance) return;
  Item item;
  if (WenzoRemoteConfigManager::Instance->Data().TryGetBuildingData(static_cast<int>(_worldBuildingType), item) &&
      item.IsReady(/*checkIcon=*/false)) {
    SetRemoteData(item);
  }
}

void WorldBuildingRemoteConfigView::OnTextureDownloaded(const Item& item, const std::string&) {
  // The event is static and reports pictures of all buildings, so each view picks out its own id.
  if (item.id == static_cast<int>(_worldBuildingType) && item.IsReady(/*checkIcon=*/false)) SetRemoteData(item);
}

void WorldBuildingRemoteConfigView::SetMarker(const Ref<SceneObject>& marker, bool isShown) {
  // A marker that is not set in the scene is simply passed over.
  if (marker) marker->SetActive(isShown);
}

void WorldBuildingRemoteConfigView::SetRemoteData(const Item& item) {
  _dataItem = item;
  bool isPlayable = false;
  bool isUpdate = false;
  switch (item.type) {
    case Item::Type::Playable:
    case Item::Type::EarlyAccess: isPlayable = true; break;
    case Item::Type::UnderConstruction: break;
    case Item::Type::UpdateAvailable: isUpdate = true; break;
    default: Utils::SystemLogError(fmt::format("No case found for type[{}]", item.type), this); break;
  }
  SetMarker(_playable, isPlayable);
  SetMarker(_earlyAccess, isPlayable);
  SetMarker(_underConstruction, !isPlayable);
  SetMarker(_updateAvailable, isUpdate);
}

void WorldBuildingRemoteConfigView::OnPointerClick(const PointerEvent& event) {
  // The end of a drag is no tap, and without an item there is nothing to present.
  if (event.dragging || !_dataItem) return;
  if (_dataItem->type != Item::Type::UpdateAvailable) {
    return Utils::SystemLogError(fmt::format("No case found for type[{}]", _dataItem->type), this);
  }
  // The popup is given the address of this view's own copy, not of the manager's data, which a new
  // fetch may replace.
  WenzoGameUpdatePopup::Show(&*_dataItem);
}

}  // namespace game
