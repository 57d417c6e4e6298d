/*
 * Flips the open flag on each click, plays the lid's animation and scales the contents over the
 * same time. SyncElements makes the container, the front and the lid's surface follow the flag: at
 * once on opening, but only after the animation on closing, so that the contents can be seen
 * shrinking.
 */
#include "game/content/boxes/level_spine_box_item.h"

#include "engine/skeleton/animation.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/tween/tween.h"
#include "game/level/areas/drop/level_container_area.h"

namespace game {

REGISTER_COMPONENT(LevelSpineBoxItem, LevelItem, _skeletonAnimation, _containerArea, _topDropArea, _front, _isOpen);

namespace {

constexpr float kShrunkScale = 0.001f;
constexpr float kBounceScale = 1.05f;
constexpr float kBounceSeconds = 0.05f;

}  // namespace

void LevelSpineBoxItem::OnCreate() {
  LevelItem::OnCreate();
  SetShouldJumpOnClick(false);
  SyncElements();
}

void LevelSpineBoxItem::OnPointerClickInternal(const PointerEvent& event) {
  LevelItem::OnPointerClickInternal(event);
  _isOpen = !_isOpen;
  const std::string_view name = _isOpen ? "open" : "close";
  const auto animation = _skeletonAnimation->FindAnimation(name);
  const float seconds = animation ? animation->GetDuration() : 0;
  const Shared<TrackEntry> entry = _skeletonAnimation->SetAnimation(0, name);
  if (_isOpen) {
    SyncElements();
    // The lid stops being a surface when the box opens, so whatever lay on it is let go.
    _topDropArea->ReleaseItems();
  } else {
    // SyncElements reads the flag when it fires, not now, so it applies whichever state the box
    // has by then.
    entry->OnComplete.Add(this, &LevelSpineBoxItem::SyncElements);
  }
  const float scale = _isOpen ? 1 : kShrunkScale;
  for (int i = 0; i < _containerArea->GetObject().GetChildCount(); ++i) {
    Tween::Scale(_containerArea->GetObject().GetChild(i), scale, seconds);
  }
  // The bounce is relative to the default scale: 2 would peak at 2.1.
  Tween::Scale(*this, GetDefaultScaleForCurrentFlipState() * kBounceScale, kBounceSeconds).PingPong(1);
}

void LevelSpineBoxItem::SyncElements() {
  _containerArea->GetObject().SetActive(_isOpen);
  _front->SetActive(_isOpen);
  _topDropArea->GetObject().SetActive(!_isOpen);
}

}  // namespace game
