#pragma once

#include "game/level/items/level_item.h"

namespace game {

/// Whoever wears it stays in the air where they are let go.
class LevelDragActionJetPackItemHandler : public LevelItem {
  ENGINE_TYPE(LevelDragActionJetPackItemHandler);

 public:
  bool IsFlying() const { return static_cast<bool>(_character); }

  void OnPlacedOnCharacter(LevelCharacter& character, ItemOnCharacterType type) override;
  void DetachFromParentIfExists(bool callDetachEvent = true) override;

 private:
  void OnStart() override { _useDragPositionOffset = false; }
  void StopFlying();

  Ref<LevelCharacter> _character;
};

}  // namespace game
