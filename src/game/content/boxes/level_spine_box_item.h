#pragma once

#include "game/level/items/level_item.h"

namespace engine {
class SkeletonRenderer;
}

namespace game {

class LevelContainerArea;

/// A box whose lid a tap opens and shuts. Open, it shows what is inside; shut, the contents shrink away and the lid is
/// a surface for other things. Each visit begins as the scene has it.
class LevelSpineBoxItem : public LevelItem {
  ENGINE_TYPE(LevelSpineBoxItem);

 public:
  bool IsOpen() const { return _isOpen; }

 protected:
  void OnCreate() override;
  void OnPointerClickInternal(const PointerEvent& event) override;

 private:
  void SyncElements();

  // Settings
  Ref<SkeletonRenderer> _skeletonAnimation;
  Ref<LevelContainerArea> _containerArea;
  /// The closed lid.
  Ref<LevelDropArea> _topDropArea;
  /// Drawn in front of the contents while it is open.
  Ref<SceneObject> _front;
  bool _isOpen = false;
};

}  // namespace game
