/*
 * Lights a bulb once a coloured food and a bulb are both in place, whichever comes first. The drop
 * handlers of the two areas store their half, in _currentColor or _currentLightBulb, and call
 * TryExperiment, which does nothing until both are set. The pick-up handlers clear their half and
 * switch the experiment's sprite back to off. The bulb's own component shows and hides the light,
 * and puts it out when a drag begins.
 */
#include "game/content/school/level_scientific_experiment.h"

#include "engine/render/sprite_renderer.h"
#include "game/behaviours/level_effect_color_handler.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/items/level_item.h"
#include "game/level/manager/level_manager.h"

namespace game {

REGISTER_COMPONENT(LevelScientificExperimentLightBulbItemHandler, Component, _levelItem, _light);
REGISTER_COMPONENT(LevelScientificExperiment, Component, _spriteRenderer, _onState, _offState, _foodDropArea,
                   _bulbDropArea);

void LevelScientificExperimentLightBulbItemHandler::OnCreate() {
  _levelItem->OnBeginDragAction.Add(this, &LevelScientificExperimentLightBulbItemHandler::OnBeginDrag);
}

// No separate flag is kept: the light object's active state is the bulb's state.
bool LevelScientificExperimentLightBulbItemHandler::IsOn() const { return _light->GetObject().IsActiveSelf(); }

void LevelScientificExperimentLightBulbItemHandler::TurnOn(Color color) {
  _light->SetColor(color);
  _light->GetObject().SetActive(true);
}

void LevelScientificExperimentLightBulbItemHandler::TurnOff() {
  _light->GetObject().SetActive(false);
  _light->SetColor(Color::White());
}

void LevelScientificExperimentLightBulbItemHandler::OnBeginDrag(DragDropItemBase&, const PointerEvent&) { TurnOff(); }

void LevelScientificExperiment::OnCreate() {
  LevelManager::OnPostInitAction.Add(this, &LevelScientificExperiment::OnLevelPostInit);
  _foodDropArea->OnItemEndDropAction.Add(this, &LevelScientificExperiment::OnFoodItemEndDrop);
  _foodDropArea->OnItemPickUpAction.Add(this, &LevelScientificExperiment::OnFoodItemPickUp);
  _bulbDropArea->OnItemEndDropAction.Add(this, &LevelScientificExperiment::OnBulbItemEndDrop);
  _bulbDropArea->OnItemPickUpAction.Add(this, &LevelScientificExperiment::OnBulbItemPickUp);
}

// Read back from the sprite that SetState chose, so _onState and _offState must be different
// sprites.
bool LevelScientificExperiment::IsOn() const { return _spriteRenderer->GetSprite() == _onState; }

void LevelScientificExperiment::OnFoodItemEndDrop(LevelItem& item) {
  const Ref<LevelEffectColorHandler> color = item.GetComponent<LevelEffectColorHandler>();
  // Food without a colour handler changes nothing, so the experiment stays as it was.
  if (!color) return;
  _currentColor = color->GetColor();
  if (TryExperiment()) SetState(true);
}

void LevelScientificExperiment::OnFoodItemPickUp(LevelItem&) {
  _currentColor.reset();
  SetState(false);
  // The bulb stays in its socket when the food is taken, so it has to be put out from here.
  if (_currentLightBulb) _currentLightBulb->TurnOff();
}

void LevelScientificExperiment::OnBulbItemEndDrop(LevelItem& item) {
  const auto bulb = item.GetComponent<LevelScientificExperimentLightBulbItemHandler>();
  if (!bulb) return;
  _currentLightBulb = bulb;
  if (TryExperiment()) SetState(true);
}

void LevelScientificExperiment::OnBulbItemPickUp(LevelItem&) {
  // The bulb puts itself out in OnBeginDrag, so only the reference and the sprite are left to
  // clear. The food's colour is kept, and the next bulb lights at once.
  _currentLightBulb = nullptr;
  SetState(false);
}

bool LevelScientificExperiment::TryExperiment() {
  // A missing half is no failure: food dropped first stores its colour and gets false here, and
  // the bulb dropped later gets true.
  if (!_currentColor || !_currentLightBulb) return false;
  _currentLightBulb->TurnOn(*_currentColor);
  return true;
}

void LevelScientificExperiment::SetState(bool isOn) { _spriteRenderer->SetSprite(isOn ? _onState : _offState); }

void LevelScientificExperiment::OnLevelPostInit() {
  // Items already lying in the areas when the level starts go through the same handlers as a drop.
  // The food only stores its colour, as there is no bulb yet, and the bulb then completes the
  // pair. Only the first item of each area counts.
  if (const Ref<LevelItem> food = _foodDropArea->GetFirstChildItem()) OnFoodItemEndDrop(*food);
  if (const Ref<LevelItem> bulb = _bulbDropArea->GetFirstChildItem()) OnBulbItemEndDrop(*bulb);
}

}  // namespace game
