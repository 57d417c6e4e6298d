/*
 * Adds a tune and particles to the base's whole-body use: placing the item on a character starts
 * both, and the beginning of a drag stops both.
 */
#include "game/behaviours/wearables/level_musical_instrument.h"

#include "engine/core/strings.h"
#include "engine/particles/particle_system.h"
#include "game/core/sound/game_sound_player.h"

namespace game {

REGISTER_COMPONENT(LevelMusicalInstrument, LevelItemOnCharacterBase, _onCharacterLocalPosition,
                   _onCharacterLocalZRotation, _boneName, _animationName, _soundName, _soundPlayer, _particleSystem);

void LevelMusicalInstrument::OnPlacedOnCharacter(LevelCharacter& character, ItemOnCharacterType type) {
  LevelItemOnCharacterBase::OnPlacedOnCharacter(character, type);
  // Comes after the base's placement, so that these settings have the last word on position and
  // turn.
  GetObject().SetLocalPosition3D({_onCharacterLocalPosition, 0});
  GetObject().SetLocalRotation(_onCharacterLocalZRotation);
  // A name of nothing but spaces makes a silent instrument, which still gives off its notes.
  if (!Trim(_soundName).empty()) _soundPlayer->Play(_soundName, true);
  _particleSystem->SetEmissionEnabled(true);
}

void LevelMusicalInstrument::OnBeginDragInternal(const PointerEvent& event) {
  LevelItemOnCharacterBase::OnBeginDragInternal(event);
  _soundPlayer->Stop();
  _particleSystem->SetEmissionEnabled(false);
}

}  // namespace game
