/*
 * Makes a hint bubble from a template, fits two pictures into it and pops it in and out by
 * scaling. Show and Hide share one tween, and each cancels the other's before starting its own.
 */
#include "game/animations/hints/level_hint_bubble.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/templates.h"

namespace game {
namespace {

constexpr float kPictureSize = 1.3f;
constexpr float kHiddenScale = 0.1f;
constexpr float kPopSeconds = 0.1f;

void ShowCentered(SpriteRenderer& side, const Shared<Sprite>& sprite) {
  side.SetSprite(
      sprite ? MakeShared<Sprite>(sprite->GetTexture(), sprite->GetRect(), Vector2(0.5f), sprite->GetPixelsPerUnit())
             : nullptr);
  // The longer side becomes 1.3: a 2.6 by 1.3 sprite is scaled by 0.5 to 1.3 by 0.65. An empty
  // side goes back to scale 1.
  side.GetObject().SetLocalScale(sprite ? kPictureSize / std::max(sprite->GetSize().x, sprite->GetSize().y) : 1);
}

}  // namespace

REGISTER_COMPONENT(LevelHintBubble, Component, _leftItem, _rightItem);

Ref<LevelHintBubble> LevelHintBubble::Spawn(SceneObject& parent) {
  const Ref<SceneObject> bubble = Templates::Load("LevelHintBubble/LevelHintBubble");
  return bubble ? Instantiate(*bubble, {.parent = parent}).GetComponent<LevelHintBubble>() : nullptr;
}

void LevelHintBubble::SetSprites(const Shared<Sprite>& leftSprite, const Shared<Sprite>& rightSprite) {
  ShowCentered(*_leftItem, leftSprite);
  ShowCentered(*_rightItem, rightSprite);
}

void LevelHintBubble::Show() {
  // Without this, a Hide still under way could deactivate the bubble just shown.
  _tween.Cancel();
  GetObject().SetActive(true);
  GetObject().SetLocalScale(kHiddenScale);
  _tween = Tween::Scale(this, 1, kPopSeconds);
}

void LevelHintBubble::Hide() {
  _tween.Cancel();
  _tween = Tween::Scale(this, kHiddenScale, kPopSeconds).OnComplete(this, [this] { GetObject().SetActive(false); });
}

}  // namespace game
