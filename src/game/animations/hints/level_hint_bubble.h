#pragma once

#include "engine/tween/tween.h"
#include "game/game.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// A speech bubble above a character, showing two things that go together.
class LevelHintBubble : public Component {
  ENGINE_TYPE(LevelHintBubble);

 public:
  /// A hidden one. Null when its template is missing.
  static Ref<LevelHintBubble> Spawn(SceneObject& parent);

  void SetSprites(const Shared<Sprite>& leftSprite, const Shared<Sprite>& rightSprite);
  void Show();
  void Hide();

 private:
  // Settings
  Ref<SpriteRenderer> _leftItem;
  Ref<SpriteRenderer> _rightItem;

  Tween _tween;
};

}  // namespace game
