#pragma once

#include "game/level/items/level_item.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

/// Something whose particles flow only while it is dragged.
class LevelEmittingWhileDraggedItem : public LevelItem {
  ENGINE_TYPE(LevelEmittingWhileDraggedItem);

 public:
  /// The particles alone, without a drag: for a character who uses the thing.
  void ParticleSystemSetActive(bool value);

 protected:
  void OnBeginDragInternal(const PointerEvent& event) override;
  void OnEndDragInternal(const PointerEvent& event) override;

 private:
  // Settings
  Ref<ParticleSystem> _particleSystem;
};

/// A gem that glitters while it is carried.
class LevelDiamond : public LevelEmittingWhileDraggedItem {
  ENGINE_TYPE(LevelDiamond);
};

/// A hairbrush that sheds sparkles while it is carried.
class LevelHairbrush : public LevelEmittingWhileDraggedItem {
  ENGINE_TYPE(LevelHairbrush);
};

/// A bar of soap that lets bubbles go while it is carried.
class LevelSoapBar : public LevelEmittingWhileDraggedItem {
  ENGINE_TYPE(LevelSoapBar);
};

}  // namespace game
