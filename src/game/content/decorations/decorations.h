#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/behaviours/drag_actions/level_simple_drag_action_item_base.h"
#include "game/content/markers/marker_items.h"

namespace engine {
class Renderer;
}

namespace game {

/// The arrows of a sign board, which scroll sideways without end.
class LevelArrowBoardArrow : public Component {
  ENGINE_TYPE(LevelArrowBoardArrow);

 private:
  void OnStart() override;
  void OnTeardown() override;
  Routine Animate();

  // Settings
  /// Its own material scrolls, so give its texture a scale that repeats the arrows.
  Ref<Renderer> _renderer;
};

/// The entrance sign to the avatar maker. A tap goes there, and its back button comes back here.
class LevelAvatarEntry : public Component, public IPointerClickHandler {
  ENGINE_TYPE(LevelAvatarEntry);

 public:
  void OnPointerClick(const PointerEvent& event) override;
};

/// The play button on the avatar sign, which swells and shrinks to be noticed.
class LevelAvatarSignPlayButton : public Component {
  ENGINE_TYPE(LevelAvatarSignPlayButton);

 private:
  void OnStart() override { Animate(); }
  void Animate();
};

/// A piece of a broken vase, which is dragged back onto the vase.
class LevelAntiqueVasePart : public LevelSimpleDragActionItemBase<LevelBrokenAntiqueVase> {
  ENGINE_TYPE(LevelAntiqueVasePart);

 protected:
  void OnTargetEnter(LevelBrokenAntiqueVase&) override {}
};

}  // namespace game
