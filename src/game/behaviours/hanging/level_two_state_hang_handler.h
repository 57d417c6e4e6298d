#pragma once

#include "game/behaviours/hanging/level_hang_handler.h"
#include "game/level/items/level_spawn_during_gameplay.h"

namespace game {

class CShape;

/// Hangs an item that has two looks: folded where it lies, and unfolded in the air or on a hook. Each look is a child
/// with a sprite and a touch shape.
class LevelTwoStateHangHandler : public LevelHangHandler, public ILevelSpawnDuringGameplay {
  ENGINE_TYPE(LevelTwoStateHangHandler);

 public:
  ENGINE_NESTED_ENUM(StateType, None, Folded, Hanged);

  /// It is carried and held in its folded look, as a hat is.
  bool ChangeToHangedStateOnlyWhenHangable = false;

  CShape& GetHanged() const { return *_hanged; }
  CShape& GetFolded() const { return *_folded; }

  /// Takes the look that fits where the item is.
  void Init();
  /// After a change of sprites.
  void RebuildShapes();
  void SetState(StateType stateType, bool whileDragging = false);
  /// False when it is folded already, hangs or is held. After true, drop the item again: it has another shape.
  bool TrySetFoldedState();

  bool TryHangOnConsumer(ILevelConsumer& consumer) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag();
  void OnSpawnDuringGameplay() override { Init(); }

 protected:
  void OnCreate() override;

 private:
  // Settings
  Ref<CShape> _hanged;
  Ref<CShape> _folded;

  StateType _currentStateType = StateType::None;
};

}  // namespace game
