/*
 * Lets a tap move a record in and out of its sleeve, and lets an open record be dropped on a
 * turntable, where it starts to play. The open flag decides both the sprite and whether a drop can
 * work, and it is the one thing saved beyond the item's own data.
 */
#include "game/content/media/level_music_record.h"

#include "engine/render/sprite.h"
#include "game/content/media/level_music_record_player_handler.h"
#include "game/level/level_utils.h"

namespace game {

REGISTER_COMPONENT(LevelMusicRecord, LevelItem, _openMode, _closeMode, _recordOnPlayerSprite, _clipName);

void LevelMusicRecord::OnPointerClickInternal(const PointerEvent& event) {
  LevelItem::OnPointerClickInternal(event);
  _isOpen = !_isOpen;
  SyncLook();
}

void LevelMusicRecord::SyncLook() { SetSprite(_isOpen ? _openMode : _closeMode); }

// The base item gets the first try. The bounds test is a quick way out before the exact shape
// test, and the touching area must also be visible to the user. Other consumer types fail the cast
// and give false.
bool LevelMusicRecord::TryDropInteraction(ILevelConsumer& consumer) {
  if (LevelItem::TryDropInteraction(consumer)) return true;
  if (!_isOpen) return false;
  const Ref<LevelMusicRecordPlayerHandler> player = Ref(&consumer).As<LevelMusicRecordPlayerHandler>();
  if (!player || !GetWorldXBounds().Intersects(player->GetWorldXBounds())) return false;
  GameShapeBase& shape = GetWorldTouchGameShapeNoTransform();
  if (!player->GetWorldShape().IsTouching(shape.GetCShapeModel()) ||
      !LevelUtils::IsTouchingGameShapeAreaVisibleToUser(GetObject(), shape, consumer)) {
    return false;
  }
  player->GetTurntable().PutRecord(*this, true);
  return true;
}

PersistentData LevelMusicRecord::GetPersistentData() {
  return PDUtils::AddData(LevelItem::GetPersistentData(), LevelMusicRecordPD{_isOpen});
}

void LevelMusicRecord::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  LevelItem::SetPersistentData(allData, sceneObjects);
  const auto saved = PDUtils::TryGetData<LevelMusicRecordPD>(allData);
  if (!saved) return;
  _isOpen = saved->isOpen;
  // The flag alone does not change the sprite.
  SyncLook();
}

}  // namespace game
