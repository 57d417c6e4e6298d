/*
 * Takes food from raw through cooked to burnt with delayed steps that run while its stick is in
 * the flames. Landing on a tip links food and stick, and dragging the food away undoes the link.
 * Leaving the fire cancels the pending step but not the progress, which lives in the cookable
 * handler and in _isBurned.
 */
#include "game/content/campfire/level_stick_cookable.h"

#include "engine/render/sprite_renderer.h"
#include "game/behaviours/food/level_cookable_item_handler.h"
#include "game/behaviours/food/level_eatable_item_handler.h"
#include "game/content/campfire/level_cooking_stick.h"

namespace game {

REGISTER_COMPONENT(LevelStickCookable, LevelItem, _eatableItemHandler, _burnedSprite);
REGISTER_COMPONENT(LevelMarshmallow, LevelStickCookable, _cookableItemHandler);
REGISTER_COMPONENT(LevelSausage, LevelStickCookable, _cookableItemHandler);

void LevelStickCookable::OnCreate() {
  LevelItem::OnCreate();
  _spriteRenderer = GetMyRenderer().As<SpriteRenderer>();
  if (!_spriteRenderer) Log::Error("MyRenderer is not spriteRenderer!");
}

void LevelStickCookable::TweenToProperPositionOnDropArea(Vector2 position, LevelDropArea& area, bool useJump) {
  // The link is made in both directions here: the food remembers the tip, and the stick learns of
  // its food. Other areas keep the caller's choice of jump.
  if (const auto stickArea = Ref<LevelDropArea>(area).As<LevelCookingStickArea>()) {
    _cookingStickArea = stickArea;
    stickArea->GetStick().CurrentCookableItem = this;
    useJump = false;
  }
  LevelItem::TweenToProperPositionOnDropArea(position, area, useJump);
}

void LevelStickCookable::OnBeginDragInternal(const PointerEvent& event) {
  LevelItem::OnBeginDragInternal(event);
  if (!_cookingStickArea) return;
  // The stick is reached through _cookingStickArea, so its side has to be cleared before that
  // reference is dropped.
  _cookingStickArea->GetStick().CurrentCookableItem = nullptr;
  _cookingStickArea = nullptr;
}

void LevelStickCookable::Roast(LevelCookableItemHandler& cookable, bool isActive) {
  if (!isActive) {
    // Both timers belong to this item, so this stops whichever is pending. After three seconds in
    // the fire the food is cooked and the burn due at four is dropped; back in the flames, it
    // burns two seconds later.
    Tween::CancelAll(*this);
    return;
  }
  if (cookable.IsCooked()) {
    Burn();
    return;
  }
  Tween::After(this, ROAST_SECONDS, [this, cookable = Ref<LevelCookableItemHandler>(cookable)] {
    cookable->SetCooked();
    Burn();
  });
}

void LevelStickCookable::Burn() {
  // Burn only starts the countdown; the flag and the sprite change when it runs out.
  Tween::After(this, ROAST_SECONDS, [this] {
    _isBurned = true;
    ShowBurned();
  });
}

void LevelStickCookable::ShowBurned() {
  // The reference is null when the item's renderer is not a sprite renderer; the food then counts
  // as burnt without looking it.
  if (_spriteRenderer) _spriteRenderer->SetSprite(_burnedSprite);
}

PersistentData LevelStickCookable::GetPersistentData() {
  return PDUtils::AddData(LevelItem::GetPersistentData(), LevelStickCookablePD{GetObject().GetRotation(), _isBurned});
}

void LevelStickCookable::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  LevelItem::SetPersistentData(allData, sceneObjects);
  const auto saved = PDUtils::TryGetData<LevelStickCookablePD>(allData);
  if (!saved) return;
  GetObject().SetRotation(saved->zRotation);
  _isBurned = saved->isBurned;
  // After the cookable handler beside it has shown the cooked look.
  if (_isBurned) EnsureLevelPostInitAciton({this, [this] { ShowBurned(); }});
}

}  // namespace game
