/*
 * Turns taps on the panel into a choice of drink or a filling. OnPointerClick sends a hit either
 * to the arrows, which step a shared drink index, or to the picture, which fills the cup in the
 * slot or first spawns one there. The sprite and path lists are built once the level is ready and
 * are read with that same index. The machine saves its index and each cup saves its own sprite
 * paths, so a cup keeps its look when the choice changes later.
 */
#include "game/content/cafe/level_coffee_machine.h"

#include "engine/particles/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/resources.h"
#include "framework/sound/sound_manager.h"
#include "game/behaviours/drinks/level_drinkable_with_fill_item_handler.h"
#include "game/behaviours/spawners/level_spawn.h"
#include "game/behaviours/spawners/level_spawner.h"
#include "game/core/sound/game_sound_player.h"
#include "game/level/areas/drop/level_single_item_drop_area.h"
#include "game/level/manager/level_manager.h"

namespace game {

REGISTER_COMPONENT(LevelCoffeeMachine, Component, _particleSystem, _cupDropArea, _soundPlayer, _leftArrow, _rightArrow,
                   _coffeeType, _spawner, _prefab, _spawnPoint, _coffeeColor);
REGISTER_COMPONENT(LevelCoffeeMachineCoffeeCup, LevelItem, _front, _drinkableWithFillItemHandler);

namespace {

constexpr float kFillSeconds = 1;
constexpr std::string_view kDrinkSpritePath = "Level/CoffeeMachine/CoffeTypes/Coffee_Machine_Select_Drink_0{}_Z1B2";
constexpr std::string_view kCupSpritePath = "Level/CoffeeMachine/CoffeCups/Coffee_Cup_0{}_Z1B2";
constexpr std::string_view kCupFrontSpritePath = "Level/CoffeeMachine/CoffeCups/Coffee_Cup_0{}_Z1B2__Front";

}  // namespace

void LevelCoffeeMachine::OnCreate() { LevelManager::OnPostInitAction.Add(this, &LevelCoffeeMachine::OnLevelPostInit); }

void LevelCoffeeMachine::OnLevelPostInit() {
  for (int i = 1; i <= NUMBER_OF_DRINK_TYPES; ++i) {
    // File numbers start at 1 but the lists at 0, so index 2 shows
    // Coffee_Machine_Select_Drink_03_Z1B2. All three lists are filled in the same order, which
    // lets one index serve them all.
    _coffeeTypeSprites.push_back(Resources::Load<Sprite>(fmt::format(fmt::runtime(kDrinkSpritePath), i)));
    _coffeeCupSpritesPaths.push_back(fmt::format(fmt::runtime(kCupSpritePath), i));
    _coffeeCupFrontSpritesPaths.push_back(fmt::format(fmt::runtime(kCupFrontSpritePath), i));
  }
  // Also draws a choice that was restored earlier, as SetPersistentData sets the index without
  // redrawing.
  SetCoffeType();
}

void LevelCoffeeMachine::OnPointerClick(const PointerEvent& event) {
  if (event.dragging || !event.hitObject) return;
  // Hits are told apart by object identity, so a tap on any other part of the machine does
  // nothing.
  const SceneObject* hit = event.hitObject.Get();
  if (hit == _leftArrow.Get()) {
    OnArrowClick(ArrowType::Left);
  } else if (hit == &_coffeeType->GetObject()) {
    OnDrinkClick();
  } else if (hit == _rightArrow.Get()) {
    OnArrowClick(ArrowType::Right);
  }
}

void LevelCoffeeMachine::OnArrowClick(ArrowType arrow) {
  SoundManager::instance->Play("Coffee Machine Drink Selection");
  const int step = arrow == ArrowType::Left ? -1 : 1;
  // Adding the count before taking the remainder keeps a step to the left from going negative:
  // from 0 it gives (0 - 1 + 3) % 3 = 2. A step to the right from 2 gives (2 + 1 + 3) % 3 = 0.
  _drinkTypeCounter = (_drinkTypeCounter + step + NUMBER_OF_DRINK_TYPES) % NUMBER_OF_DRINK_TYPES;
  SetCoffeType();
}

void LevelCoffeeMachine::OnDrinkClick() {
  // Whatever is in the slot decides the tap. A cup there is filled with its sprites unchanged,
  // whichever drink is showing, and an item that can't be filled ends the tap without a new cup.
  if (const Ref<LevelItem> item = _cupDropArea->GetSingleLevelItem()) {
    const Ref<LevelDrinkableWithFillItemHandler> drinkable = item->GetComponent<LevelDrinkableWithFillItemHandler>();
    // A cup counts as full from the start of its filling, so a second tap while it fills does nothing.
    if (!drinkable || drinkable->IsFull()) return;
    FillCup(*item, *drinkable);
    return;
  }
  const Ref<LevelSpawn> spawn =
      _spawner->TryInstantiate(LevelSpawn::TryGetSpawn(_prefab), _spawnPoint->GetPosition(), nullptr, MAX_CUPS, true);
  // The spawner is given MAX_CUPS and may return nothing; the tap then has no effect.
  if (!spawn) return;
  const Ref<LevelCoffeeMachineCoffeeCup> cup = spawn->GetComponent<LevelCoffeeMachineCoffeeCup>();
  if (!cup) return;
  // The index stays within 0 to 2 wherever it is set, but at() would still throw if the lists had
  // not been built yet.
  const auto index = static_cast<size_t>(_drinkTypeCounter);
  cup->Init(_coffeeCupSpritesPaths.at(index), _coffeeCupFrontSpritesPaths.at(index));
  // It stands in the slot, so that a second tap finds it there, filling.
  cup->SnapToDropArea(*_cupDropArea);
  FillCup(*cup, *cup->DrinkableWithFillItemHandler());
}

// Both an existing cup and a new one are filled through here. The lock, the looping sound and the
// stream that start now are all ended by the tween's callback, so a new effect added here needs
// its end there.
void LevelCoffeeMachine::FillCup(LevelItem& cup, LevelDrinkableWithFillItemHandler& drinkable) {
  // It can't be picked up while it fills.
  cup.SetEnabled(false);
  _soundPlayer->Play("Coffee Machine Loop", true);
  ParticleSystemSetActive(true);
  // The callback holds the cup as a Ref and tests it, because the cup may be gone when the filling
  // ends. The sound and the stream stop in either case.
  drinkable.PlayFillingTween(kFillSeconds, _coffeeColor, {this, [this, cup = Ref<LevelItem>(&cup)] {
                                                            _soundPlayer->Stop();
                                                            ParticleSystemSetActive(false);
                                                            if (cup) cup->SetEnabled(true);
                                                          }});
}

void LevelCoffeeMachine::SetCoffeType() {
  // Before the level's post-init there are no sprites, and at() would throw on the empty list.
  if (_coffeeTypeSprites.empty()) return;
  _coffeeType->SetSprite(_coffeeTypeSprites.at(static_cast<size_t>(_drinkTypeCounter)));
}

void LevelCoffeeMachine::ParticleSystemSetActive(bool isActive) { _particleSystem->SetEmissionEnabled(isActive); }

PersistentData LevelCoffeeMachine::GetPersistentData() {
  return PDUtils::AddData({}, LevelCoffeeMachinePD{_drinkTypeCounter});
}

void LevelCoffeeMachine::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetDataIfExists<LevelCoffeeMachinePD>(allData);
  if (!saved) return;
  // An out-of-range choice from a damaged save falls back to the first drink.
  _drinkTypeCounter =
      saved->drinkTypeCounter >= 0 && saved->drinkTypeCounter < NUMBER_OF_DRINK_TYPES ? saved->drinkTypeCounter : 0;
}

void LevelCoffeeMachineCoffeeCup::Init(const std::string& spritePath, const std::string& frontSpritePath) {
  _drinkableWithFillItemHandler->SnapToState(false);
  // The paths are kept as well as the sprites, because they are what gets saved and what
  // GetAndSetSprites loads from.
  _spritePath = spritePath;
  _frontSpritePath = frontSpritePath;
  GetAndSetSprites();
}

void LevelCoffeeMachineCoffeeCup::GetAndSetSprites() {
  // The touch shape and the drag offset follow the body's sprite.
  SetSprite(Resources::Load<Sprite>(_spritePath));
  _front->SetSprite(Resources::Load<Sprite>(_frontSpritePath));
}

PersistentData LevelCoffeeMachineCoffeeCup::GetPersistentData() {
  return PDUtils::AddData(LevelItem::GetPersistentData(), LevelCoffeeMachineCoffeeCupPD{_spritePath, _frontSpritePath});
}

void LevelCoffeeMachineCoffeeCup::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  LevelItem::SetPersistentData(allData, sceneObjects);
  const auto saved = PDUtils::TryGetDataIfExists<LevelCoffeeMachineCoffeeCupPD>(allData);
  // A cup that was never given a drink saves empty paths. It keeps the sprites it already has
  // rather than loading from an empty path.
  if (!saved || saved->spritePath.empty()) return;
  _spritePath = saved->spritePath;
  _frontSpritePath = saved->frontSpritePath;
  GetAndSetSprites();
}

}  // namespace game
