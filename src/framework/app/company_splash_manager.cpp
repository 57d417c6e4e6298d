/*
 * Runs the splash as one timed routine that a tap can cut short. OnStart sets up the picture and
 * starts the routine; the routine and the tap both end in LoadNextScene, where a flag lets only
 * the first through. A second flag notes that the voice has had its two seconds.
 */
#include "framework/app/company_splash_manager.h"

#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/sprite_image.h"
#include "framework/sound/sound_manager.h"
#include "framework/ui/layout/mivo_core_fit_to_screen.h"
#include "framework/utils/platform.h"
#include "framework/utils/screen_type.h"
#include "framework/utils/stored_data.h"

namespace mivo {

namespace {

constexpr float kVoiceSeconds = 2;
constexpr float kLingerSeconds = 3;
/// A finger that was already on its way down does not skip.
constexpr double kEarliestTapSeconds = 0.1;

}  // namespace

REGISTER_COMPONENT(CompanySplashManager, Component, _banner, _skeletonGraphic, MoveToTheNextScreen);

void CompanySplashManager::OnStart() {
  SetBannerSprite();
  SetLogoOrientation();
  StartRoutine(TransitAfterAnimationEnd());
}

void CompanySplashManager::SetBannerSprite() {
  _banner->SetSprite(Utils::LoadFromResources<Sprite>("CompanySplash/banner"));
  _banner->SetNativeSize();
  if (const Ref<MivoCoreFitToScreen> fitter = _banner->GetComponent<MivoCoreFitToScreen>()) fitter->Fit();
}

void CompanySplashManager::SetLogoOrientation() {
  _skeletonGraphic->SetAnimation(0, Utils::IsLandscape() ? "Center_Landscape" : "Center");
}

Routine CompanySplashManager::TransitAfterAnimationEnd() {
  co_await NextFrame();
  SoundManager::instance->Play("MMMMIvo");
  co_await Seconds(kVoiceSeconds);
  _isSaidMivo = true;
  co_await Seconds(kLingerSeconds);
  LoadNextScene();
}

// Time counts from the component's construction. A tap at 0.05 s is dropped; one at 1 s moves on
// and plays the other clip, as the voice was cut short; one at 3 s just moves on.
void CompanySplashManager::MoveToTheNextScreen() {
  if (Time::GetTime() - _loadTime < kEarliestTapSeconds || Utils::IsFirstAppLaunch()) return;
  LoadNextScene();
  if (!_isSaidMivo) SoundManager::instance->Play("MIVO_Voice_8", {.channel = Constants::EXCLUDE_SOUND_CHANNEL});
}

void CompanySplashManager::LoadNextScene() {
  // After a tap the routine may still run to its end, and would load a second time without this
  // flag.
  if (std::exchange(_didCallLoadNextScene, true)) return;
  if (OverrideNextSceneAction) return OverrideNextSceneAction();
  Scenes::Load(Scenes::GetActive().GetIndex() + 1);
}

}  // namespace mivo
