/*
 * Turns a patch of plants into a hole when it is dug, tells the spawner that this location is
 * used, and rolls for a find, which is snapped into the container. _isInteractable decides which
 * of plants and hole is shown, and the pause, resume and scene load handlers do nothing while it
 * is still true. Finds are unparented on pause and before a scene load, and go back under the
 * container on resume.
 */
#include "game/content/digging/level_dig_hole_area.h"

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "framework/app/app_lifecycle_listener.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/core/utils/vanish_effect.h"
#include "game/level/areas/drop/level_container_area.h"
#include "game/level/items/level_item.h"

namespace game {

REGISTER_COMPONENT(LevelDigHoleArea, LevelDigArea, _plants, _hole, _containerArea, _coinPrefab, _poopPrefab,
                   _crystalPrefab);

void LevelDigHoleArea::OnCreate() {
  LevelDigArea::OnCreate();
  AppLifecycleListener::OnGamePauseAction.Add(this, &LevelDigHoleArea::LiftFindsOut);
  GameSceneManager::OnBeforeSceneLoadStage1Action.Add(this, &LevelDigHoleArea::LiftFindsOut);
  AppLifecycleListener::OnGameResumeAction.Add(this, &LevelDigHoleArea::PutFindsBack);
}

void LevelDigHoleArea::Init(LevelSpawnerInRandomLocations& spawner, int locationIndex) {
  _mySpawner = spawner;
  _index = locationIndex;
}

void LevelDigHoleArea::SetInteracted() {
  // There is no spawner until Init has run, and then nothing needs telling.
  if (_mySpawner) _mySpawner->SetLocationInteracted(_index);
}

void LevelDigHoleArea::OnShovelDig() {
  _isInteractable = false;
  // Comes before SyncState, which deactivates the plants that the effect is played on.
  WenzoUtils::PlayVanishEffect(*_plants, {.numberOfParticles = 50});
  SyncState();
  SetInteracted();

  // The upper bound is exclusive, so the roll is 0 to 100: 0 to 20 finds nothing, 21 to 60 a coin,
  // 61 to 90 poop and 91 to 100 a crystal.
  const PDPrefabReference* find = GetFindForRoll(Random::Range(0, 101));
  if (!find) return;
  const Ref<PDPrefab> spawn = find->Spawn(_containerArea->GetObject().GetPosition(), _containerArea->GetObject());
  if (const Ref<LevelItem> item = spawn ? spawn->GetComponent<LevelItem>() : nullptr) {
    item->SnapToDropArea(*_containerArea);
  }
}

const PDPrefabReference* LevelDigHoleArea::GetFindForRoll(int roll) const {
  // The limits are inclusive and must be tested in rising order, as each test relies on the lower
  // ones having failed.
  if (roll <= kNothingRoll) return nullptr;
  if (roll <= kCoinRoll) return &_coinPrefab;
  if (roll <= kPoopRoll) return &_poopPrefab;
  return &_crystalPrefab;
}

void LevelDigHoleArea::SyncState() {
  _plants->GetObject().SetActive(_isInteractable);
  _hole->SetActive(!_isInteractable);
}

// The hole is laid out anew on every visit, so what lies in it is saved with the scene instead.
void LevelDigHoleArea::LiftFindsOut() {
  if (_isInteractable) return;
  _containerAreaLevelItems = _containerArea->GetImmediateChildrenItems();
  for (const Ref<LevelItem>& item : _containerAreaLevelItems) item->GetObject().SetParent(nullptr);
}

void LevelDigHoleArea::PutFindsBack() {
  if (_isInteractable) return;
  for (const Ref<LevelItem>& item : _containerAreaLevelItems) {
    // An item may be gone since it was lifted out, so each Ref is tested.
    if (item) item->GetObject().SetParent(_containerArea->GetObject());
  }
}

}  // namespace game
