/*
 * Gives a puddle a random shape, fades it in and lets it be wiped away in stages.
 */
#include "game/content/cleaning/level_puddle.h"

#include "engine/render/sprite_renderer.h"
#include "game/core/shapes/c_shape.h"
#include "game/level/areas/level_entity.h"
#include "game/level/manager/level_manager.h"

namespace game {

REGISTER_COMPONENT(LevelPuddle, LevelConsumerAreaBase, _spriteRenderer, _sprites);

void LevelPuddle::OnCreate() {
  LevelConsumerAreaBase::OnCreate();
  LevelManager::WhenPostInit(this, [this] { InitLook(); });
}

void LevelPuddle::InitLook() {
  if (_sprites.size() > 1) {
    // With three sprites the range is 0 to 2 with 2 left out, so the first or second is drawn.
    _spriteRenderer->SetSprite(_sprites.at(Random::Range(0, static_cast<int>(_sprites.size()) - 1)));
    // The shape is set up again after the sprite has changed.
    GetMyCShape().Init();
    RefreshGameShape();
  }
  Tween::Fade(_spriteRenderer, 1, 0.25f);
}

void LevelPuddle::FadeOut() {
  _tweenID.Cancel();
  _tweenID = Tween::Fade(_spriteRenderer, 0, 1).OnComplete(this, &LevelPuddle::Vanish);
}

void LevelPuddle::PauseFadeOut() { _tweenID.Cancel(); }

void LevelPuddle::Vanish() {
  // Items are let go before the puddle's object is destroyed.
  if (const auto entity = GetComponent<ILevelEntity>()) entity->ReleaseItemsOnSelf();
  GetObject().Destroy();
}

}  // namespace game
