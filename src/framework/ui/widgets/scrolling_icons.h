#pragma once

#include "engine/ui/controls/endless_scroll_view.h"
#include "engine/ui/sprite_image.h"
#include "framework/mivo.h"

namespace mivo {

/// Two icons, one above the other, in a `ScrollingIcons` strip.
class ElementIcons : public Component {
  ENGINE_TYPE(ElementIcons);

 public:
  Ref<SpriteImage> UpIcon;
  Ref<SpriteImage> DownIcon;
};

/// An endless strip of icons that drifts by itself.
class ScrollingIcons : public Component {
  ENGINE_TYPE(ScrollingIcons);

 public:
  float Scale = 1;

 private:
  void OnStart() override;
  void OnFrame() override;

  // Settings
  Ref<EndlessScrollView> _scrollingIcons;
  Ref<ElementIcons> _elementIconsUp;
  Ref<ElementIcons> _elementIconsDown;
};

}  // namespace mivo
