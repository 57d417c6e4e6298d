/*
 * Keeps a count of scoops with their colour and topping, and hands out one for each click.
 * FillContainer loads the tub and shuts its food area. Each scoop taken runs OnSpawnScoop, and
 * UpdateContainersSprite then shows the new level or, at zero, resets the tub and opens the food
 * area again. Saving stores the count, colour and topping, and loading redraws the tub from them.
 */
#include "game/content/ice_cream/level_custom_ice_cream_container_item_handler.h"

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "framework/sound/sound_manager.h"
#include "game/behaviours/spawners/level_spawn.h"
#include "game/behaviours/spawners/level_spawner.h"
#include "game/content/ice_cream/level_ice_cream_item_handler.h"
#include "game/core/light/lit_sprite_renderer.h"
#include "game/level/areas/drop/level_kitchen_drop_areas.h"
#include "game/level/items/level_item.h"
#include "game/level/items/level_spawn_during_gameplay.h"
#include "game/level/level_utils.h"

namespace game {

REGISTER_COMPONENT(LevelCustomIceCreamContainerItemHandler, Component, _icsCreamPrefab, _spawner, _spawnPoint,
                   _soundName, _maxNumberOfScoops, _spriteRenderer, _containerFilledState, _LevelFoodOnlyDropArea,
                   _litSpriteRenderer, _topping);

namespace {

// The values index _containerFilledState, so their order must match that of the sprites, and at()
// throws if one is missing.
enum class FillState { Full, Half, Low };

FillState FillStateFor(int scoopsLeft) {
  // Of six scoops, 6 and 5 look full, 4 and 3 half, and 2 and 1 low.
  if (scoopsLeft >= 5) return FillState::Full;
  return scoopsLeft >= 3 ? FillState::Half : FillState::Low;
}

// Without the separator rfind gives npos, and npos + 1 wraps to 0, so the whole text comes back. A
// text that ends in the separator gives an empty piece.
std::string_view LastPiece(std::string_view text, char separator) { return text.substr(text.rfind(separator) + 1); }

}  // namespace

// By value: the food destroyed here sets the machine scanning again, which may clear what the arguments came from.
void LevelCustomIceCreamContainerItemHandler::FillContainer(Color color, std::string toppingName,
                                                            std::string toppingPrefabReference) {
  // Must be set before UpdateContainersSprite, which at a count of zero would wipe the new colour
  // and topping reference.
  _currentNumberOfScoops = _maxNumberOfScoops;
  DestroyFood();
  _currentColor = color;
  _toppingName = std::move(toppingName);
  _toppingPrefabReference = std::move(toppingPrefabReference);
  UpdateContainersSprite();
  UpdateToppingSprite();
  _LevelFoodOnlyDropArea->SetEnabled(false);
}

void LevelCustomIceCreamContainerItemHandler::DestroyFood() const {
  for (const Ref<LevelItem>& food : _LevelFoodOnlyDropArea->GetImmediateChildrenItems()) {
    LevelUtils::DestroyLevelItem(food, false);
  }
}

void LevelCustomIceCreamContainerItemHandler::OnSpawnScoop() {
  --_currentNumberOfScoops;
  UpdateContainersSprite();
}

Ref<LevelSpawn> LevelCustomIceCreamContainerItemHandler::GetPrefabToSpawn() const {
  return LevelSpawn::TryGetSpawn(_icsCreamPrefab);
}

void LevelCustomIceCreamContainerItemHandler::OnPointerClick(const PointerEvent& event) {
  if (event.dragging || _currentNumberOfScoops <= 0) return;
  const Ref<LevelSpawn> prefab = GetPrefabToSpawn();
  if (!prefab) return;
  const Ref<LevelSpawn> spawn = _spawner->TryInstantiate(prefab, _spawnPoint->GetPosition(), nullptr, MAX_SCOOPS, true);
  const Ref<LevelIceCreamItemHandler> scoop = spawn ? spawn->GetComponent<LevelIceCreamItemHandler>() : nullptr;
  if (!scoop) return;
  // The colour and topping must be read before OnSpawnScoop below: for the last scoop it resets
  // the colour to white and clears the topping reference.
  scoop->SetBaseSpriteColor(_currentColor);

  if (!_toppingName.empty()) {
    if (const Ref<LevelDropArea> top = scoop->GetComponentInChildren<LevelDropArea>()) {
      PDUtils::Spawn(_toppingPrefabReference, top->GetObject().GetPosition(), top->GetObject());
    }
  }
  const Ref<LevelItem> item = scoop->GetComponent<LevelItem>();
  if (!item) return;
  item->PerformBasicDrop();
  NotifySpawnDuringGameplay(item->GetObject());

  if (!_soundName.empty()) SoundManager::instance->Play(_soundName);
  // Counted last, so a click that returned early because no scoop could be made costs nothing.
  OnSpawnScoop();
}

void LevelCustomIceCreamContainerItemHandler::UpdateContainersSprite() {
  SceneObject& fill = _spriteRenderer->GetObject();
  if (_currentNumberOfScoops <= 0) {
    fill.SetActive(false);
    _topping->SetSprite(nullptr);
    _toppingPrefabReference.clear();
    _LevelFoodOnlyDropArea->SetEnabled(true);
    _currentColor = Color::White();
    return;
  }
  _spriteRenderer->SetSprite(_containerFilledState.at(static_cast<size_t>(FillStateFor(_currentNumberOfScoops))));
  _spriteRenderer->SetColor(_currentColor);
  _litSpriteRenderer->SetStartColor(_currentColor);
  fill.SetActive(true);
  if (_litSpriteRenderer->IsActiveAndEnabled()) _litSpriteRenderer->RefreshAppearance();
}

void LevelCustomIceCreamContainerItemHandler::UpdateToppingSprite() {
  if (_toppingName.empty()) return;
  const std::string_view piece = LastPiece(_toppingName, '_');
  if (piece.empty()) return;
  if (Shared<Sprite> sprite = Resources::TryLoad<Sprite>(fmt::format("{}{}", TOPPING_SPRITES_PATH_PREFIX, piece))) {
    _topping->SetSprite(std::move(sprite));
  }
}

PersistentData LevelCustomIceCreamContainerItemHandler::GetPersistentData() {
  const Shared<Sprite>& topping = _topping->GetSprite();
  // The name saved is that of the sprite shown on the tub, not of the food item. It still works on
  // load, since UpdateToppingSprite uses only the part after the last underscore, and that is the
  // part the sprite was found by.
  const std::string toppingSpriteName = topping ? std::string(LastPiece(topping->GetName(), '/')) : std::string();
  return PDUtils::AddData(
      {}, LevelIceCreamContainerPD{_currentColor, toppingSpriteName, _currentNumberOfScoops, _toppingPrefabReference});
}

void LevelCustomIceCreamContainerItemHandler::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetData<LevelIceCreamContainerPD>(allData);
  if (!saved) return;
  _currentColor = saved->color;
  _currentNumberOfScoops = saved->scoopsLeft;
  _toppingName = saved->toppingSpriteName;
  _toppingPrefabReference = saved->toppingPrefabReference;
  // A loaded tub with scoops left must refuse food just like a freshly filled one. For an empty
  // one UpdateContainersSprite enables the area.
  if (_currentNumberOfScoops > 0) _LevelFoodOnlyDropArea->SetEnabled(false);
  UpdateContainersSprite();
  UpdateToppingSprite();
}

}  // namespace game
