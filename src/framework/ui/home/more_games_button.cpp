/*
 * Prepares the featured game's icon while the button is still unseen, and opens the library on a
 * click. `PrepareSlide` waits for the catalogue, picks the game and queues its picture, but does
 * not wait for the picture, which may arrive after the slide. One of two callbacks then ends the
 * loading sign. A picture in use is counted with `LibraryManager` until teardown.
 */
#include "framework/ui/home/more_games_button.h"

#include "features/hub/hub_canvas.h"
#include "features/library/data/library_data_manager.h"
#include "features/library/screen/library_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/storage/file_manager.h"
#include "framework/storage/remote_assets_manager.h"
#include "framework/ui/widgets/texture_loading.h"
#include "framework/utils/layout.h"
#include "framework/utils/logging.h"
#include "framework/utils/platform.h"

namespace mivo {

REGISTER_COMPONENT(MoreGamesButton, SlidingButton, moreGamesImage, textureLoading, _logo, _moreGamesLogo);

void MoreGamesButton::OnCreate() {
  SlidingButton::OnCreate();
  if (!Utils::IsAndroid()) return;
  _logo->SetSprite(_moreGamesLogo);
  // The new sprite may have other dimensions than the one it replaces.
  _logo->SetNativeSize();
}

void MoreGamesButton::OnTeardown() {
  // Balances the increment in `OnIconArrived`. An empty name means that no picture was shown and
  // nothing was counted.
  if (!_usedTextureName.empty()) LibraryManager::DecrementTextureOutsideOfSceneRefCount(_usedTextureName);
  SlidingButton::OnTeardown();
}

Routine MoreGamesButton::PrepareSlide() {
  // This wait has no time limit, although `HomeLayout` may create the overlay before the data is
  // there. The button stays unseen for as long as it lasts.
  co_await Until([] { return LibraryDataManager::Instance && LibraryDataManager::Instance->IsReady(); });
  const Shared<LibraryData> data = LibraryDataManager::Instance->CurrentLibraryData;
  if (!data || !data->regularStructure || !data->regularStructure->featured) {
    Utils::SystemLogError("regularStructure or featured is null!", this);
    // Ends the preparation only: `SlideIn` goes on, and the button appears without a featured
    // icon.
    co_return;
  }
  _game = data->GetFeaturedGame();
  if (!_game) {
    Utils::SystemLogError("game is null!", this);
    co_return;
  }
  const Ref<RemoteAssetsManager>& remote = RemoteAssetsManager::Instance;
  if (!remote) co_return;
  if (textureLoading) textureLoading->Show();
  // Hidden until `OnIconArrived` has a sprite for it. After a failure it stays hidden.
  if (moreGamesImage) moreGamesImage->SetEnabled(false);
  const std::string url = _game->roundUrl;
  // Must come before the request, which fails at once for an address that was not queued. It is
  // queued as a shared asset, to match the shared load in `OnIconArrived`.
  remote->DownloadTextureIfNeeded(url, {}, true);
  remote->RequestTexture(url, {this, [this, url](const std::string& name) { OnIconArrived(name, url); }},
                         {this, [this, url] { OnIconFailed(url); }});
}

void MoreGamesButton::OnIconArrived(const std::string& textureName, const std::string& url) {
  if (!moreGamesImage) return;
  if (textureLoading) textureLoading->Hide();
  const Shared<Texture> texture =
      FileManager::instance ? FileManager::instance->TryLoadSharedTexture(textureName) : Shared<Texture>();
  // Also reached when there is no `FileManager`. `_usedTextureName` is still empty here, so
  // teardown will not release a count that was never taken.
  if (!texture) {
    Utils::SystemLogError("Failed to load shared texture with name[" + textureName + "] roundUrl[" + url + "]", this);
    return;
  }
  // Name and count are set together, since teardown relies on the name to know that there is a
  // count to give back.
  _usedTextureName = textureName;
  LibraryManager::IncrementTextureOutsideOfSceneRefCount(textureName);
  moreGamesImage->SetSprite(Utils::CreateSprite(texture));
  moreGamesImage->SetNativeSize();
  moreGamesImage->SetEnabled(true);
}

void MoreGamesButton::OnIconFailed(const std::string& url) {
  if (textureLoading) textureLoading->Hide();
  Utils::SystemLogError("Failed to download shared texture with roundUrl[" + url + "]", this);
}

void MoreGamesButton::OnClick() {
  SoundManager::instance->Play("Library_ButtonClick");
  if (HubCanvas::Instance) HubCanvas::Instance->GoLibrary();
  // Listeners are told after the hub has been asked to go to the library, and also when there is
  // no hub.
  OnClickAction();
}

}  // namespace mivo
