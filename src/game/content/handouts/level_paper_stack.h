#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/core/interaction/interactable_item.h"

namespace game {

class GameSoundPlayer;
class LevelPaper;
class LevelSpawn;
class LevelSpawner;

/// A stack of blank paper. A drag pulls a new sheet off it, which follows the finger; a tap sends one sliding out in
/// front. Ten sheets at most lie about: the oldest goes when an eleventh is taken.
class LevelPaperStack : public InteractableItem,
                        public IPointerClickHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
  ENGINE_TYPE(LevelPaperStack);

 public:
  static constexpr int MAX_SHEETS = 10;
  static constexpr float SLIDE_SECONDS = 0.3f;

  void OnPointerClick(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent&) override {}
  void OnEndDrag(const PointerEvent& event) override;

 private:
  Ref<LevelPaper> CreateNewPaper();
  void PlaySound();

  // Settings
  Ref<GameSoundPlayer> _soundPlayer;
  Ref<LevelSpawn> _paperPrefab;
  Ref<LevelSpawner> _spawner;

  Ref<LevelPaper> _currentDraggedPapaer;
};

}  // namespace game
