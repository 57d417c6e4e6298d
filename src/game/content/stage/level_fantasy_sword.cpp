/*
 * Turns a sword to angle 0 as it is stood in its slot, with one sound for putting it back and
 * another for drawing it. The area decides which items fit and when they stand up, while the sword
 * does the turning.
 */
#include "game/content/stage/level_fantasy_sword.h"

#include "framework/sound/sound_manager.h"
#include "game/level/items/handlers/level_item_orientation_handler.h"

namespace game {

namespace {

constexpr float kStraightenSeconds = 0.15f;
constexpr std::string_view kPutBackSound = "Stage_Fantasy_Sword_Z2B4L1_PutBack";
constexpr std::string_view kDrawnSound = "Stage_Fantasy_Sword_Z2B4L1_Drawned";

}  // namespace

REGISTER_COMPONENT(LevelFantasySword, LevelItem, _sprite);
REGISTER_COMPONENT(LevelFantasyRocksDropArea, LevelUprightHolderArea);

void LevelFantasySword::RotateToRocksPosition(bool isSnap) {
  // A turn still running would go on writing the rotation, over the snapped angle or against the
  // new turn.
  _turn.Cancel();
  if (isSnap) return _sprite->SetLocalRotation(0);
  _turn = Tween::RotateLocal(_sprite, 0, kStraightenSeconds);
}

bool LevelFantasyRocksDropArea::Holds(LevelItem& item) const { return Ref<LevelItem>(item).Is<LevelFantasySword>(); }

void LevelFantasyRocksDropArea::StandUp(LevelItem& item, bool isSnap) {
  // The cast result is used directly, so the item must be one that Holds accepts.
  Ref<LevelItem>(item).As<LevelFantasySword>()->RotateToRocksPosition(isSnap);
  // A snapped placement is silent as well as instant.
  if (!isSnap) SoundManager::instance->Play(kPutBackSound);
}

void LevelFantasyRocksDropArea::OnItemPickUp(LevelItem& item) {
  LevelUprightHolderArea::OnItemPickUp(item);
  if (item.GetOrientationHandler()) SoundManager::instance->Play(kDrawnSound);
}

}  // namespace game
