/*
 * Swaps food to its fried sprite and manages the smoke shown while it cooks. Being cooked is
 * one-way: nothing here clears the flag, and a saved cooked state is restored by calling SetCooked
 * again. Smoke is created on demand, destroyed when switched off, and not saved.
 */
#include "game/behaviours/food/level_cookable_item_handler.h"

#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/persistence/records/kitchen_records.h"
#include "game/level/items/level_item.h"

namespace game {

REGISTER_COMPONENT(LevelCookableItemHandler, Component, _spriteRenderer, _friedSprite);

namespace {
constexpr std::string_view kSmokeTemplate = "Level/CookingSmokeParticleSystem";
}

void LevelCookableItemHandler::SetCooked() {
  if (!_spriteRenderer) _spriteRenderer = GetComponentInChildren<SpriteRenderer>();
  _spriteRenderer->SetSprite(_friedSprite);
  _isCooked = true;
}

void LevelCookableItemHandler::CookingSmokeSetActive(bool isActive) {
  if (isActive && !_cookingSmoke) StartSmoke();
  // The reference is cleared as the smoke is destroyed, so the next activation creates a new one.
  if (!isActive && _cookingSmoke) std::exchange(_cookingSmoke, nullptr)->GetObject().Destroy();
}

void LevelCookableItemHandler::StartSmoke() {
  const auto item = GetComponent<LevelItem>();
  // Without an item there is no smoke, and _cookingSmoke stays null, so a later activation tries
  // again.
  if (!item) return;
  item->EnsureSortingGroup();
  _cookingSmoke =
      Instantiate(*Templates::Load<ParticleSystem>(kSmokeTemplate), {GetObject(), GetObject().GetPosition(), 0.0f, {}});
  const Ref<Renderer> renderer = item->GetMyRenderer();
  if (const auto sprite = renderer.As<SpriteRenderer>())
    _cookingSmoke->GetSettings().shape = EmitterShape::SpriteOf(*sprite);
  // One above the food's own order, so food at 5 has its smoke at 6, drawn over it.
  _cookingSmoke->SetSortingOrder(renderer->GetSortingOrder() + 1);
}

PersistentData LevelCookableItemHandler::GetPersistentData() {
  return PDUtils::AddData({}, LevelCookableItemHandlerPD{_isCooked});
}

void LevelCookableItemHandler::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetData<LevelCookableItemHandlerPD>(allData);
  if (saved && saved->isFried) SetCooked();
}

}  // namespace game
