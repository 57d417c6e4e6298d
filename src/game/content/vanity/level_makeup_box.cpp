/*
 * Flips an open flag at each tap and saves it alongside the base item's data. Taps and loading
 * both go through SetFrontSprite, so the picture and its shape follow the flag.
 */
#include "game/content/vanity/level_makeup_box.h"

#include "engine/render/sprite_renderer.h"
#include "game/core/persistence/records/container_records.h"
#include "game/core/shapes/c_shape.h"

namespace game {

REGISTER_COMPONENT(LevelMakeupBox, LevelItem, _frontSpriteRenderer, _frontCShape, _openedState, _closedState);

void LevelMakeupBox::OnPointerClickInternal(const PointerEvent& event) {
  LevelItem::OnPointerClickInternal(event);
  _isOpen = !_isOpen;
  SetFrontSprite();
}

void LevelMakeupBox::SetFrontSprite() {
  _frontSpriteRenderer->SetSprite(_isOpen ? _openedState : _closedState);
  // Has to come after SetSprite, since the shape follows the sprite.
  _frontCShape->Init();
}

PersistentData LevelMakeupBox::GetPersistentData() {
  return PDUtils::AddData(LevelItem::GetPersistentData(), LevelBoxItemPD{_isOpen});
}

void LevelMakeupBox::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  LevelItem::SetPersistentData(allData, sceneObjects);
  const auto saved = PDUtils::TryGetData<LevelBoxItemPD>(allData);
  // Without a box record, the flag and the sprite stay as they are.
  if (!saved) return;
  _isOpen = saved->isOpen;
  SetFrontSprite();
}

}  // namespace game
