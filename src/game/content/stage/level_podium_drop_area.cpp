/*
 * Makes the crowd cheer when a character carrying the trophy is dropped here, or when the trophy
 * itself calls PlayCheers. The cheer is a sound plus a routine that emits particles until the
 * sound player falls silent, so that player also tells whether a cheer is under way.
 */
#include "game/content/stage/level_podium_drop_area.h"

#include "engine/particles/particle_system.h"
#include "engine/skeleton/bone_follower.h"
#include "game/content/stage/level_golden_trophy.h"
#include "game/core/sound/game_sound_player.h"
#include "game/level/characters/level_character.h"
#include "game/level/characters/level_character_interaction_handler.h"

namespace game {

namespace {

constexpr std::string_view kCheersSound = "Clapping and Cheering";

}  // namespace

REGISTER_COMPONENT(LevelPodiumDropArea, LevelDropArea, _soundPlayer, _particleSystem);

void LevelPodiumDropArea::OnItemEndDrop(LevelItem& item) {
  LevelDropArea::OnItemEndDrop(item);
  const auto character = Ref<LevelItem>(item).As<LevelCharacter>();
  if (!character) return;
  const LevelCharacterInteractionHandler& hands = character->GetInteractionHandler();
  // The right hand is tried only if the left one started no cheer.
  if (!BoneFollowerCheck(hands.GetHandBoneFollower(ItemOnCharacterType::LeftHand))) {
    BoneFollowerCheck(hands.GetHandBoneFollower(ItemOnCharacterType::RightHand));
  }
}

bool LevelPodiumDropArea::BoneFollowerCheck(Ref<BoneFollower> hand) {
  // A drop does not restart a cheer that is still playing; PlayCheers has no such test, so the
  // trophy can restart it. The child count must be checked before GetChild(0) below, and only that
  // first child is examined.
  if (_soundPlayer->IsPlaying() || !hand || hand->GetObject().GetChildCount() == 0) return false;
  if (!hand->GetObject().GetChild(0).GetComponent<LevelGoldenTrophy>()) return false;
  PlayCheers();
  return true;
}

void LevelPodiumDropArea::PlayCheers() {
  _soundPlayer->Play(kCheersSound);
  // The sound is started first because the routine waits for it to stop, and could otherwise
  // finish at once.
  RestartRoutine(_confetti, PlayParticles());
}

Routine LevelPodiumDropArea::PlayParticles() {
  _particleSystem->SetEmissionEnabled(true);
  co_await Until([this] { return !_soundPlayer->IsPlaying(); });
  _particleSystem->SetEmissionEnabled(false);
}

}  // namespace game
