#include "game/animations/handlers/level_ca_audience_drop_area_handler.h"

#include "engine/skeleton/animation.h"
#include "engine/skeleton/track_entry.h"
#include "game/animations/handlers/ca_entries.h"
#include "game/behaviours/spawners/level_spawner.h"
#include "game/core/utils/game_tweens.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/characters/level_character.h"
#include "game/level/characters/level_character_interaction_handler.h"

namespace game {

using namespace CAEntries;

REGISTER_COMPONENT(LevelCAAudienceDropAreaHandler, LevelCADropAreaHandlerBase, _coinPrefab, _levelSpawner, _dropArea);

namespace {
constexpr std::string_view kDonateAnimation = "CA/Audience/Donate";
constexpr std::string_view kDonateEvent = "Donate";
}  // namespace

LevelCAAudienceDropAreaHandler::LevelCAAudienceDropAreaHandler()
    : DropAreaHandler({.folder = "Audience", .entries = {Loop("Applause"), Loop("Cheering"), Once("Donate")}}) {}

void LevelCAAudienceDropAreaHandler::OnAnimationEvent(ICATarget& target, TrackEntry& entry,
                                                      const AnimationEvent& event) {
  DropAreaHandler::OnAnimationEvent(target, entry, event);
  if (entry.GetName() != kDonateAnimation || event.name != kDonateEvent) return;
  if (auto* character = dynamic_cast<LevelCharacter*>(&target)) Donate(*character);
}

/// The coin appears in the left hand and hops onto the stage. With the most coins about, the oldest goes.
void LevelCAAudienceDropAreaHandler::Donate(LevelCharacter& character) {
  const Ref<LevelSpawn> spawn =
      _levelSpawner->TryInstantiate(_coinPrefab, GetObject().GetPosition(), nullptr, kMostCoins, true);
  const Ref<LevelItem> coin = spawn ? spawn->GetComponent<LevelItem>() : nullptr;
  if (!coin) return;
  character.GetInteractionHandler().PutInHand(*coin, CharacterHandType::LeftHand, {.snap = true});
  // The stage may be gone before the coin arrives; then the coin stays where the hop took it.
  GameTweens::JumpTo(*coin, _dropArea->GetObject().GetPosition(), kCoinJumpSeconds)
      .OnComplete(*coin, [&item = *coin, stage = _dropArea] {
        item.DetachFromParentIfExists(true);
        if (stage) item.SnapToDropArea(*stage);
      });
}

}  // namespace game
