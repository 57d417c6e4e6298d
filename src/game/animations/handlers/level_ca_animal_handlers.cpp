/*
 * Gives cats and dogs their tricks, and turns events in the pet's animation into effects. The base
 * class builds one entry for each trick name it is given; the subclasses supply the names, accept
 * just their own kind of pet and answer one event each. A cat's event spawns an item at its mouth
 * and drops it, a dog's plays a clip.
 */
#include "game/animations/handlers/level_ca_animal_handlers.h"

#include "engine/render/renderer.h"
#include "engine/skeleton/animation.h"
#include "game/behaviours/animals/pets.h"
#include "game/core/persistence/pd_prefab.h"
#include "game/core/sound/game_sound_player.h"

namespace game {

REGISTER_COMPONENT(LevelCAAnimalHandlerBase, LevelCAHandlerBase, _soundPlayer);
REGISTER_COMPONENT(LevelCACatHandler, LevelCAAnimalHandlerBase, _furballPrefab);
REGISTER_COMPONENT(LevelCADogHandler, LevelCAAnimalHandlerBase);

namespace {
constexpr std::string_view kFurballEvent = "Puking_Furball";
constexpr std::string_view kBarkEvent = "Barking";
constexpr std::string_view kBarkClip = "Happy bark";
}  // namespace

LevelCAAnimalHandlerBase::LevelCAAnimalHandlerBase(std::string folder, const std::vector<std::string_view>& tricks)
    : _folder(std::move(folder)) {
  // The pet's skeleton knows its tricks by these very names; only the thumbs are looked up under the folder.
  for (const std::string_view trick : tricks) {
    // Built once and kept, so GetAnimations hands out the same entries on each call. Their order
    // follows the list that the subclass passes.
    _animations.push_back(MakeShared<LevelCAConfig>(
        LevelCAConfig{.name = std::string(trick), .repetitions = 1, .isNameFullAnimationName = true}));
  }
}

void LevelCAAnimalHandlerBase::OnRemovedFromTarget(ICATarget& target) {
  LevelCAHandlerBase::OnRemovedFromTarget(target);
  // A clip started by an event could otherwise go on sounding after the handler has left the pet.
  _soundPlayer->Stop();
}

LevelCACatHandler::LevelCACatHandler()
    : LevelCAAnimalHandlerBase("Animals/Cat",
                               {"Scratching_Floor", "Playing_With_Ball", "Puking_Furball", "Rubbing_On_Item"}) {}

bool LevelCACatHandler::IsValidForTarget(ICATarget& target) const { return dynamic_cast<LevelCat*>(&target); }

void LevelCACatHandler::OnAnimationEvent(ICATarget& target, TrackEntry& entry, const AnimationEvent& event) {
  LevelCAAnimalHandlerBase::OnAnimationEvent(target, entry, event);
  // Other events in the track need nothing beyond the base class.
  if (event.name != kFurballEvent) return;
  if (auto* animal = dynamic_cast<LevelAnimal*>(&target)) SpawnFurball(animal->GetMouthTransform());
}

/// It comes out at the mouth and drops from there onto whatever lies below.
void LevelCACatHandler::SpawnFurball(SceneObject& mouth) const {
  const Ref<PDPrefab> spawned = _furballPrefab.Spawn(mouth.GetPosition());
  // Spawning may yield nothing, or a prefab without a LevelItem; either way there is nothing to
  // drop.
  const Ref<LevelItem> furball = spawned ? spawned->GetComponent<LevelItem>() : nullptr;
  if (!furball) return;
  SceneObject& object = furball->GetObject();
  float halfHeight = 0;
  if (const auto renderer = furball->GetMyRenderer()) halfHeight = renderer->GetBounds().extents.y;
  // Lowers the item by half its drawn height before the drop begins. Spawned at height 3 with a
  // half height of 0.2, it starts falling from 2.8; without a renderer it starts at the mouth
  // itself.
  object.SetPosition(object.GetPosition() - Vector2(0, halfHeight));
  furball->PerformBasicDrop(false);
}

LevelCADogHandler::LevelCADogHandler()
    : LevelCAAnimalHandlerBase("Animals/Dog",
                               {"Barking", "Giving_Paw", "Happy", "Playing_With_Stick", "Sitting_Down"}) {}

bool LevelCADogHandler::IsValidForTarget(ICATarget& target) const { return dynamic_cast<LevelDog*>(&target); }

void LevelCADogHandler::OnAnimationEvent(ICATarget& target, TrackEntry& entry, const AnimationEvent& event) {
  LevelCAAnimalHandlerBase::OnAnimationEvent(target, entry, event);
  if (event.name == kBarkEvent) _soundPlayer->Play(kBarkClip);
}

}  // namespace game
