#pragma once

#include "framework/mivo.h"

namespace engine {
class SkeletonGraphic;
class SpriteImage;
}  // namespace engine

namespace mivo {

/// Shows the maker's logo for five seconds, and goes on to the next scene in order.
class CompanySplashManager : public Component {
  ENGINE_TYPE(CompanySplashManager);

 public:
  /// Replaces the move to the next scene.
  static inline StaticEvent<> OverrideNextSceneAction;

  /// A tap. It skips the rest, except in the app's first run.
  void MoveToTheNextScreen();

 private:
  void OnStart() override;
  void SetBannerSprite();
  void SetLogoOrientation();
  Routine TransitAfterAnimationEnd();
  void LoadNextScene();

  // Settings
  Ref<SpriteImage> _banner;
  Ref<SkeletonGraphic> _skeletonGraphic;

  double _loadTime = Time::GetTime();
  bool _didCallLoadNextScene = false;
  bool _isSaidMivo = false;
};

}  // namespace mivo
