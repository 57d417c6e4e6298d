/*
 * Shows one shared popup for an update item: the cover pops in, and once the video is ready the
 * cover fades away. Show loads the template when no instance exists, and Init resets whatever an
 * earlier showing left behind. Pausing the ambience in Init is paired with OnDeactivate, so hiding
 * the object is what resumes it.
 */
#include "game/world/remote_config/wenzo_game_update_popup.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/raw_image.h"
#include "features/library/data/library_data_manager.h"
#include "features/media/video_component.h"
#include "framework/sound/sound_manager.h"
#include "framework/storage/file_manager.h"
#include "framework/storage/remote_assets_manager.h"
#include "framework/utils/logging.h"
#include "game/core/utils/wenzo_constants.h"

namespace game {

REGISTER_COMPONENT(WenzoGameUpdatePopup, Component, _content, _coverImage, _videoComponent, OnCTAClick, Hide);

using Item = ConfigData::ZoneBuildingItem;

void WenzoGameUpdatePopup::Show(const Item* item) {
  if (!_instance) {
    const Ref<WenzoGameUpdatePopup> prefab = Templates::Load<WenzoGameUpdatePopup>(TEMPLATE_PATH);
    if (!prefab) return;
    _instance = Instantiate(*prefab);
  }
  _instance->Init(item);
}

void WenzoGameUpdatePopup::Init(const Item* item) {
  if (!item) return Utils::SystemLogError("item is null!", this);
  Tween::CancelAll(GetObject());
  Tween::CancelAll(*_content);
  // A fade still waiting from an earlier showing would otherwise hide the new cover. White then
  // restores the alpha that a finished fade left at 0.
  _coverFade.Cancel();
  _coverImage->SetColor(Color::White());
  _coverImage->GetObject().SetActive(true);
  _content->SetLocalScale(POP_START_SCALE);
  Tween::Scale(*_content, 1, POP_SECONDS).With(Ease::OutBack);
  GetObject().SetActive(true);
  // Only now that it is shown, so that a refused item leaves the ambience playing.
  SetAmbiencePaused(true);

  const Shared<Texture> cover =
      FileManager::instance->TryLoadTexture(mivo::RemoteAssetsManager::Instance->GetTextureNameForUrl(item->coverUrl));
  if (!cover) return Utils::SystemLogError("No texture found!", this);
  _coverImage->SetTexture(cover);
  _videoComponent->SetVideo(item->videoUrl, /*playWhenPrepared=*/true, {this, &WenzoGameUpdatePopup::OnVideoReady});
}

void WenzoGameUpdatePopup::OnVideoReady(bool isSuccess) {
  // Without a video the cover simply stays.
  if (!isSuccess) return;
  // The cover is gone 0.3 + 0.3 = 0.6 s after the video is ready.
  _coverFade = Tween::Fade(_coverImage, 0, COVER_FADE_SECONDS).Delay(COVER_FADE_DELAY).OnComplete(this, [this] {
    _coverImage->GetObject().SetActive(false);
  });
}

void WenzoGameUpdatePopup::OnCTAClick() {
  const Ref<mivo::LibraryDataManager> library = mivo::LibraryDataManager::Instance;
  const Shared<mivo::LibraryGame> game = library ? library->GetCurrentGame() : nullptr;
  if (!game) return;
  library->OpenGameInStore(game, /*showParentalGate=*/true, {this, [this](bool isSuccess) {
                                                               // On failure the popup stays open, so the button can
                                                               // be pressed again.
                                                               if (isSuccess) Hide();
                                                             }});
}

void WenzoGameUpdatePopup::Hide() { GetObject().SetActive(false); }

void WenzoGameUpdatePopup::OnDeactivate() { SetAmbiencePaused(false); }

void WenzoGameUpdatePopup::OnTeardown() {
  // Cleared so that the next Show makes a new popup instead of using a destroyed one. The
  // comparison keeps another instance's registration intact.
  if (_instance == this) _instance = nullptr;
}

void WenzoGameUpdatePopup::SetAmbiencePaused(bool isPaused) {
  if (!SoundManager::instance) return;
  const Ref<AudioSource>* ambience =
      SoundManager::instance->GetAudioSources().Find(WenzoConstants::SoundChannels::BACKGROUND_MUSIC);
  // The channel may have no entry, or its entry may hold no source; either way there is nothing to
  // pause or resume.
  if (!ambience || !*ambience) return;
  isPaused ? (*ambience)->Pause() : (*ambience)->Play();
}

}  // namespace game
