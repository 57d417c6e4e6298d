/*
 * Gives held tools what they need beyond their shared base class. The dryer starts its sound and
 * particles a moment into a drag, the controller picks its animation by colour, and the controller
 * and the broom correct their pose once placed.
 */
#include "game/content/props/level_tools_held_by_characters.h"

#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "game/core/sound/game_sound_player.h"

namespace game {

REGISTER_COMPONENT(LevelHairDryer, LevelItemOnCharacterBase, _particleSystem, _soundPlayer);
REGISTER_COMPONENT(LevelConsoleController, LevelItemOnCharacterBase, _colorType);
REGISTER_COMPONENT(LevelBroom, LevelItemOnCharacterBase);

namespace {

constexpr Vector2 kControllerInHand{0.24f, -0.37f};
constexpr float kControllerTurnDegrees = -12.33f;

}  // namespace

void LevelHairDryer::OnBeginDragInternal(const PointerEvent& event) {
  LevelItemOnCharacterBase::OnBeginDragInternal(event);
  // Not bound to the dryer: a new drag within the wait does not put it off.
  Tween::Wait(BLOW_DELAY_SECONDS).OnComplete(this, [this] {
    // A drag shorter than the wait of 0.15 seconds is over by now. Without this check the dryer
    // would start after OnEndDragInternal had already stopped it.
    if (!IsDragging()) return;
    _soundPlayer->Play("Hair_Dryer_Z2B5L1", true);
    _particleSystem->SetEmissionEnabled(true);
  });
}

void LevelHairDryer::OnEndDragInternal(const PointerEvent& event) {
  LevelItemOnCharacterBase::OnEndDragInternal(event);
  _soundPlayer->Stop();
  _particleSystem->SetEmissionEnabled(false);
}

std::string LevelConsoleController::GetCharacterAnimationName() const {
  switch (_colorType) {
    case ColorType::White: return "CA/Gaming_Controller/Play_With_Console_Remote_Control";
    case ColorType::Black: return "CA/Gaming_Controller/Play_With_Console_Remote_Control2";
    // ColorType::None, the field's default, ends here with an empty name.
    default: return {};
  }
}

void LevelConsoleController::OnPlacedOnCharacter(LevelCharacter& character, ItemOnCharacterType type) {
  LevelItemOnCharacterBase::OnPlacedOnCharacter(character, type);
  // Set after the base call, so that this pose is the one that stays.
  GetObject().SetLocalPosition(kControllerInHand);
  GetObject().SetLocalRotation(kControllerTurnDegrees);
}

void LevelBroom::OnPlacedOnCharacter(LevelCharacter& character, ItemOnCharacterType type) {
  LevelItemOnCharacterBase::OnPlacedOnCharacter(character, type);
  // This is the world rotation, so the broom stands upright however the bone it hangs on is
  // turned.
  GetObject().SetRotation(0);
  GetObject().SetLocalPosition({0, 0});
}

}  // namespace game
