/*
 * Shows the play button with a downloaded picture or, failing that, the shipped one.
 * `DownloadImageIfNeeded` resolves the address and keeps the texture's name, and `Show` has
 * `SetImage` look that name up each time, so a download that ends later appears at the next
 * `Show`. The pointer handlers switch between the pressed and idle animations, and `_didClick`
 * lets one click through per showing.
 */
#include "features/hub/game_home_play_button.h"

#include "engine/core/strings.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/skeleton/track_entry.h"
#include "features/addressables/addressables_cloud_data.h"
#include "features/addressables/addressables_feature_base.h"
#include "framework/app/settings_manager.h"
#include "framework/storage/file_manager.h"
#include "framework/storage/remote_assets_gc_manager.h"
#include "framework/storage/remote_assets_manager.h"
#include "framework/utils/logging.h"

namespace mivo {

namespace {

constexpr std::string_view IDLE = "idle";
constexpr std::string_view PRESSED = "pressed_on";
constexpr std::string_view GAME_ID_PLACEHOLDER = "{GameID}";

}  // namespace

REGISTER_COMPONENT(GameHomePlayButton, ButtonBase, _imageKey, _gameTexture, _skeletonGraphic);

void GameHomePlayButton::DownloadImageIfNeeded() {
  const Shared<AddressablesCloudData>& data = *AddressablesFeatureBase::CurrentData;
  if (!data) return Utils::SystemLogError("data is null!", this);
  std::string languageCode;
  std::string url = data->GetLocalizedText(_imageKey, languageCode);
  // An early return leaves `_textureName` unchanged, so if no earlier call set it, `SetImage` uses
  // the shipped picture.
  if (url.empty()) return Utils::SystemLogError(fmt::format("url is null or empty! _imageKey[{}]", _imageKey), this);
  const int gameId = SettingsManager::instance ? SettingsManager::MainSettings().gameId : 0;
  // With game id 7, a part such as {GameID}.png becomes 7.png; without settings the id is 0.
  url = ReplaceAll(url, GAME_ID_PLACEHOLDER, std::to_string(gameId));
  const Ref<RemoteAssetsManager>& remote = RemoteAssetsManager::Instance;
  if (!remote) return Utils::SystemLogError("RemoteAssetsManager is null!", this);
  _textureName = remote->DownloadTextureIfNeeded(url);
  RemoteAssetsGCManager::SetRequiredTextures(std::string(CLEANUP_GROUP), {_textureName}, false);
}

void GameHomePlayButton::Show() {
  _didClick = false;
  // The picture is set before the object is activated, so a button that was hidden does not appear
  // with its old one.
  SetImage();
  GetObject().SetActive(true);
  // A mix duration of 0 cuts straight to idle instead of blending out of a pose left from the last
  // touch.
  if (_skeletonGraphic) _skeletonGraphic->SetAnimation(0, IDLE, false)->SetMixDuration(0);
}

void GameHomePlayButton::Hide() { GetObject().SetActive(false); }

void GameHomePlayButton::SetImage() {
  if (!_skeletonGraphic) return;
  Shared<Texture> texture =
      _textureName.empty() || !FileManager::instance ? nullptr : FileManager::instance->TryLoadTexture(_textureName);
  // Reached with an empty name, without a file manager, or when the downloaded texture could not
  // be loaded.
  if (!texture) texture = Resources::TryLoad<Texture>(DEFAULT_TEXTURE);
  if (texture && _gameTexture) _skeletonGraphic->OverrideTexture(_gameTexture, texture);
}

void GameHomePlayButton::OnPointerDown(const PointerEvent&) {
  if (_skeletonGraphic) _skeletonGraphic->SetAnimation(0, PRESSED, false);
}

void GameHomePlayButton::OnPointerUp(const PointerEvent&) {
  if (_skeletonGraphic) _skeletonGraphic->SetAnimation(0, IDLE, false);
}

void GameHomePlayButton::OnClick() {
  // Further clicks are swallowed until `Show` resets the flag, so a quick double tap raises the
  // event once.
  if (_didClick) return;
  _didClick = true;
  OnButtonClick();
}

}  // namespace mivo
