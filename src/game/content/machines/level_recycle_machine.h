#pragma once

#include "game/core/persistence/pd_prefab_reference.h"

namespace engine {
class Renderer;
class SkeletonRenderer;
}  // namespace engine

namespace game {

class GameSoundPlayer;
class LevelItem;
class LevelDropArea;

/// Swallows whatever is put into it, food aside, and after its sequence puts out the next of its products in turn.
class LevelRecycleMachine : public Component {
  ENGINE_TYPE(LevelRecycleMachine);

 public:
  static constexpr int LID_ORDER_OPEN = 0;
  static constexpr int LID_ORDER_CLOSED = 3;

  bool IsInProgress() const { return _isInProgress; }
  void SpawnOutcome();

 private:
  void OnCreate() override;
  void CanConsumeInput(LevelItem& item, bool& canConsume) const;
  void OnInputDropItemBeginDrop(LevelItem& item);
  void OnInputDropItemEndDrop(LevelItem& item);

  // Settings
  Ref<SkeletonRenderer> _skeletonAnimation;
  Ref<Renderer> _lid;
  Ref<LevelDropArea> _inputDropArea;
  Ref<LevelDropArea> _outputDropArea;
  Ref<GameSoundPlayer> _soundPlayer;
  std::vector<PDPrefabReference> _outcomes;
  /// The product that comes out next.
  int _outcomeIndex = 0;

  bool _isInProgress = false;
};

}  // namespace game
