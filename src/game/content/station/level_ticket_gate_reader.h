#pragma once

#include "game/level/areas/level_consumer_area_base.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class GameSoundPlayer;

/// The reader on a ticket gate. A ticket or a travel card held to it opens the barrier for a few seconds.
class LevelTicketGateReader : public LevelConsumerAreaBase {
  ENGINE_TYPE(LevelTicketGateReader);

 public:
  static constexpr float OPEN_SECONDS = 3;

  /// Each use keeps the gate open for the whole time again.
  void Open();

 private:
  Routine WaitAndClose();
  void ShowOpen(bool isOpen);

  // Settings
  Ref<SpriteRenderer> _spriteRenderer;
  Ref<GameSoundPlayer> _soundPlayer;
  Shared<Sprite> _onSprite;
  Shared<Sprite> _offSprite;
  std::vector<Ref<SceneObject>> _openObjects;
  std::vector<Ref<SceneObject>> _closedObjects;

  RoutineHandle _closing;
};

}  // namespace game
