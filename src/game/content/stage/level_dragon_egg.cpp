/*
 * Steps a tapped egg through a fixed chain of states and shows the sprite whose name ends in the
 * current one. A tap plays the sound of the state it finds, then moves the state on and loads the
 * new picture. The state is saved beside the item's own data, and loading it ends in the same
 * sprite method as a tap.
 */
#include "game/content/stage/level_dragon_egg.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/resources.h"
#include "game/core/sound/game_sound_player.h"
#include "game/core/utils/hierarchy_log.h"
#include "game/level/level_utils.h"

namespace game {

REGISTER_COMPONENT(LevelDragonEgg, LevelItem, _soundPlayer);

void LevelDragonEgg::OnPointerClickInternal(const PointerEvent& event) {
  LevelItem::OnPointerClickInternal(event);
  // Comes before the step, because the sounds are keyed to the state being left: a tap on Whole
  // plays the Crack1 sound and only then does the egg become Crack1.
  PlaySound();
  // The dragon still answers each tap with its sound, but there is no further state, effect or
  // picture for it.
  if (_stateType == DragonEggStateType::Dragon) return;
  _stateType = UpdatedStateTypeIfNeeded(_stateType);
  // True only on the step from Open to Dragon, as a tap that began at Dragon has already returned.
  if (_stateType == DragonEggStateType::Dragon) WenzoUtils::PlayVanishEffect(*this);
  SetNewSpriteFromResources();
}

void LevelDragonEgg::PlaySound() {
  const auto play = [this](std::string_view name) { _soundPlayer->Play(name); };
  switch (_stateType) {
    case DragonEggStateType::Whole: return play("DragonEgg_Z2B4L1_Crack1");
    case DragonEggStateType::Crack1: return play("DragonEgg_Z2B4L1_Crack2");
    case DragonEggStateType::Crack2: return play("DragonEgg_Z2B4L1_Open");
    case DragonEggStateType::Open: return play("Puff");
    case DragonEggStateType::Dragon: return play("Animal_Dragon_Z2B4L1");
    default: Log::Error("No case found for StateType: [{}]!", _stateType);
  }
}

LevelDragonEgg::DragonEggStateType LevelDragonEgg::UpdatedStateTypeIfNeeded(DragonEggStateType state) {
  switch (state) {
    case DragonEggStateType::Whole: return DragonEggStateType::Crack1;
    case DragonEggStateType::Crack1: return DragonEggStateType::Crack2;
    case DragonEggStateType::Crack2: return DragonEggStateType::Open;
    case DragonEggStateType::Open: return DragonEggStateType::Dragon;
    // Dragon ends the chain here. None, or a number outside the enum, also comes back unchanged,
    // so tapping never moves such an egg on.
    default: return state;
  }
}

void LevelDragonEgg::SetNewSpriteFromResources() {
  // Looked up on first need and then kept, so it does not matter whether a tap or a load gets here
  // first.
  if (!_spriteRenderer) _spriteRenderer = GetMyRenderer().As<SpriteRenderer>();
  if (!_spriteRenderer) return WenzoUtils::LogErrorWithInfo("MyRenderer is not spriteRenderer!", this);
  // A state without a picture, from a newer save, is logged and keeps the one on show.
  if (Shared<Sprite> sprite = Resources::Load<Sprite>(fmt::format("{}{}", SPRITE_PATH_PREEFIX, _stateType))) {
    _spriteRenderer->SetSprite(std::move(sprite));
  }
}

PersistentData LevelDragonEgg::GetPersistentData() {
  return PDUtils::AddData(LevelItem::GetPersistentData(), LevelDragonEggPD{_stateType});
}

void LevelDragonEgg::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  LevelItem::SetPersistentData(allData, sceneObjects);
  const auto saved = PDUtils::TryGetData<LevelDragonEggPD>(allData);
  if (!saved) return;
  _stateType = saved->stateType;
  SetNewSpriteFromResources();
}

}  // namespace game
