/*
 * Puts a fruit on the plant's drop area and, if set to, shrinks the plant away once an item is
 * picked up there. The shrinking first cuts the plant off from items and saving, then scales it
 * down and destroys it.
 */
#include "game/behaviours/plants/level_plant_fruit_spawner.h"

#include "game/behaviours/spawners/level_spawn.h"
#include "game/core/utils/objects.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/items/level_item.h"

namespace game {

REGISTER_COMPONENT(LevelPlantFruitSpawner, Component, _tweenAwayOnPickUp, _fruitPrefab, _dropArea);

namespace {

constexpr float kShrunkScale = 0.01f;
constexpr float kShrinkSeconds = 0.3f;

template <class... Components>
void RemoveComponents(const SceneObject& object) {
  // Expands to one lookup for each type, in the order given. A component that the object lacks
  // comes back null and is skipped.
  for (const Ref<Component>& component : {Ref<Component>(object.GetComponent<Components>())...}) {
    if (component) component->Destroy();
  }
}

}  // namespace

void LevelPlantFruitSpawner::OnCreate() {
  if (_tweenAwayOnPickUp) _dropArea->OnItemPickUpAction.Add(this, [this](LevelItem&) { ShrinkAway(); });
}

void LevelPlantFruitSpawner::SpawnFruit() {
  SceneObject& area = _dropArea->GetObject();
  const Ref<PDPrefab> fruit = _fruitPrefab.Spawn(area.GetPosition(), area);
  if (const auto item = fruit ? fruit->GetComponent<LevelItem>() : nullptr) item->AssignCurrentDropAreaifExists();
}

void LevelPlantFruitSpawner::ShrinkAway() {
  // The disabled area also marks that shrinking has begun, so a second pick-up does not start it
  // again.
  if (!_dropArea->IsEnabled()) return;
  // Whatever else lay here, or was put back, would go with it.
  _dropArea->SetEnabled(false);
  _dropArea->ReleaseItems();
  // It is not saved while it goes.
  RemoveComponents<LevelSpawn, PDPrefab, PDSceneObject>(GetObject());
  Tween::Scale(this, kShrunkScale, kShrinkSeconds).OnComplete(this, [this] {
    WenzoUtils::DestroyGeneric(GetObject());
  });
}

}  // namespace game
