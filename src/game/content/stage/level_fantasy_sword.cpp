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
REGISTER_COMPONENT(LevelFantasyRocksDropArea, LevelSingleItemDropArea);

void LevelFantasySword::RotateToRocksPosition(bool isSnap) {
  _turn.Cancel();
  if (isSnap) return _sprite->SetLocalRotation(0);
  _turn = Tween::RotateLocal(_sprite, 0, kStraightenSeconds);
}

bool LevelFantasyRocksDropArea::CanConsumeItem(LevelItem& item) {
  return LevelSingleItemDropArea::CanConsumeItem(item) && Ref<LevelItem>(item).Is<LevelFantasySword>();
}

void LevelFantasyRocksDropArea::OnItemBeginDrop(LevelItem& item) {
  LevelSingleItemDropArea::OnItemBeginDrop(item);
  const auto sword = Ref<LevelItem>(item).As<LevelFantasySword>();
  if (!sword) return;
  sword->RotateToRocksPosition(false);
  SoundManager::instance->Play(kPutBackSound);
}

void LevelFantasyRocksDropArea::OnItemPickUp(LevelItem& item) {
  LevelSingleItemDropArea::OnItemPickUp(item);
  const Ref<LevelItemOrientationHandler> orientation = item.GetOrientationHandler();
  if (!orientation) return;
  orientation->ForceStand(false);
  SoundManager::instance->Play(kDrawnSound);
}

void LevelFantasyRocksDropArea::OnLevelPostInit() {
  LevelSingleItemDropArea::OnLevelPostInit();
  if (const auto sword = GetFirstChildItem().As<LevelFantasySword>()) sword->RotateToRocksPosition(true);
}

}  // namespace game
