#include "features/hub/hub_resume_banners_controller.h"

#include "engine/render/sprite.h"

#include "features/hub/hub_resume_game_banner.h"
#include "features/library/data/library_data_manager.h"
#include "framework/utils/logging.h"

namespace mivo {

REGISTER_COMPONENT(HubResumeBannersController, Component, _banners, _downloadSprite, _playSprite);

void HubResumeBannersController::OnStart() {
  for (const Ref<HubResumeGameBanner>& banner : _banners) banner->SetController(this);
  StartRoutine(RequestSnapshot());
}

Routine HubResumeBannersController::RequestSnapshot() {
  // The banners start in this frame too, and take their pictures after.
  co_await NextFrame();
  InitDefault(0);
}

void HubResumeBannersController::InitDefault(int index) {
  if (_isInitedDefault) return;
  if (index < 0 || index >= static_cast<int>(_banners.size())) return;
  if (index == 0) ClearBanners(0);
  HubResumeGameBanner& banner = *_banners[index];
  banner.GetObject().SetActive(true);
  banner.InitDefault();
  _isInitedDefault = true;
}

void HubResumeBannersController::ClearBanners(int indexToKeep) {
  for (int i = 0; i < static_cast<int>(_banners.size()); ++i) {
    if (i == indexToKeep) continue;
    if (const Ref<SceneObject> slot = _banners[i]->GetObject().GetParent()) slot->SetActive(false);
  }
}

}  // namespace mivo
