/*
 * Recolours the hair of characters in the spray after a short delay. Entering adds a character to
 * a waiting list and raises a count, and leaving undoes both. The list decides whether the delayed
 * colouring still goes ahead, while the count decides when particles and sound stop. They are kept
 * apart because the end of a drag zeroes the count without clearing the list.
 */
#include "game/content/vanity/level_hair_color_spray.h"

#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/avatars/avatar_spine_skins_manager.h"
#include "game/core/light/lit_spine.h"
#include "game/core/sound/game_sound_player.h"
#include "game/core/utils/sprite_color.h"

namespace game {

REGISTER_COMPONENT(LevelHairColorSpray, LevelSimpleDragActionItemCore, _colorTop, _colorBottom, _particleSystem,
                   _gameSoundPlayer, _soundName, _topColorSprite, _bottomColorSprite);

void LevelHairColorSpray::OnCreate() {
  LevelSimpleDragActionCharacterAreaBase::OnCreate();
  InitColorSprites();
  InitParticlesColor();
}

void LevelHairColorSpray::InitColorSprites() {
  WenzoUtils::SetVrelSpriteColor(_topColorSprite, _colorTop, VrelSpriteColorType::Multiply);
  WenzoUtils::SetVrelSpriteColor(_bottomColorSprite, _colorBottom, VrelSpriteColorType::Multiply);
}

void LevelHairColorSpray::InitParticlesColor() {
  _particleSystem->GetSettings().color = ParticleColor(_colorBottom, _colorTop);
}

void LevelHairColorSpray::OnTargetEnter(LevelCharacter& character) {
  _targetedLevelCharacters.push_back(character);
  ++_targetCounter;
  if (!IsManualEffectsControl) StartSprayEffects();
  // The callback holds a Ref and tests it, since the character may be gone when the delay ends.
  // One that leaves after 0.3 s and stays away is off the list by 0.5 s and keeps its colour.
  Tween::After(this, COLOR_DELAY_SECONDS, [this, target = Ref<LevelCharacter>(character)] {
    if (target) ColorTarget(*target);
  });
}

void LevelHairColorSpray::ColorTarget(LevelCharacter& character) {
  // Only a head that stayed in the spray all the while is still in the list.
  if (!RemoveFirst(_targetedLevelCharacters, Ref<LevelCharacter>(character))) return;
  AvatarSpineSkinsManager& skins = character.GetMyAvatarSpineSkinsManager();
  // Back and front hair are separate categories, so both get the same pair of colours to match.
  for (const CategoryType hair : {CategoryType::Hair_Back, CategoryType::Hair_Front}) {
    skins.ColorSkin(hair, _colorTop, _colorBottom);
  }
  if (const Ref<LitSpine> lit = skins.GetComponent<LitSpine>()) lit->RefreshAppearance();
}

void LevelHairColorSpray::OnTargetExit(Ref<LevelCharacter> character) {
  RemoveFirst(_targetedLevelCharacters, character);
  // The end of a drag has zeroed the count already; an exit after it must not take it below zero, or no later head
  // would ever stop the spray.
  if (_targetCounter == 0) return;
  // With two heads in the spray, the first exit takes the count from 2 to 1 and the spray goes on;
  // the second stops it.
  if (--_targetCounter == 0 && !IsManualEffectsControl) StopSprayEffects();
}

void LevelHairColorSpray::OnEndDragInternal(const PointerEvent& event) {
  LevelSimpleDragActionCharacterAreaBase::OnEndDragInternal(event);
  _targetCounter = 0;
  StopSprayEffects();
}

void LevelHairColorSpray::StartSprayEffects() {
  _particleSystem->Play();
  _gameSoundPlayer->Play(_soundName, true);
}

void LevelHairColorSpray::StopSprayEffects() {
  _particleSystem->Stop();
  _gameSoundPlayer->Stop();
}

}  // namespace game
