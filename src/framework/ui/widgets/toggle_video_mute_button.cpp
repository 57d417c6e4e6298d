#include "framework/ui/widgets/toggle_video_mute_button.h"

namespace mivo {

namespace {
PerRun<bool> isVideoMute;
StaticEvent<> onMuteChanged;
}  // namespace

REGISTER_COMPONENT(ToggleVideoMuteButton, ButtonBase, _videoPlayer, _image, _mutedSprite, _notMutedSprite);

void ToggleVideoMuteButton::OnCreate() {
  ButtonBase::OnCreate();
  onMuteChanged.Add(this, &ToggleVideoMuteButton::Sync);
  _videoPlayer->OnStarted.Add(this, [this] { _image->SetEnabled(true); });
}

void ToggleVideoMuteButton::OnClick() {
  isVideoMute = !isVideoMute;
  onMuteChanged();
}

void ToggleVideoMuteButton::Sync() {
  _videoPlayer->SetMute(isVideoMute);
  _image->SetSprite(isVideoMute ? _mutedSprite : _notMutedSprite);
  _image->SetNativeSize();
}

}  // namespace mivo
