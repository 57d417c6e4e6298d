#pragma once

#include "engine/ui/sprite_image.h"
#include "engine/video/video_player.h"
#include "framework/ui/button_base.h"

namespace mivo {

/// Mutes all videos that have such a button, for the rest of the run. It is unseen until its video plays.
class ToggleVideoMuteButton : public ButtonBase {
  ENGINE_TYPE(ToggleVideoMuteButton);

  void OnCreate() override;
  void OnStart() override { Sync(); }
  void OnActivate() override { _image->SetEnabled(_videoPlayer->IsPlaying()); }
  void OnClick() override;
  void Sync();

  // Settings
  Ref<VideoPlayer> _videoPlayer;
  Ref<SpriteImage> _image;
  Shared<Sprite> _mutedSprite;
  Shared<Sprite> _notMutedSprite;
};

}  // namespace mivo
