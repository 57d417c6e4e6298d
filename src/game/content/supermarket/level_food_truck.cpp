/*
 * Runs a food truck's shutter and tyres from taps and pump strokes. On the shutter, a tap flips
 * the saved flag, and Animate derives the height and the resting object from it, over time after a
 * tap or at once on load. On a tyre, strokes are only counted until the last one, which hands over
 * to the base handler and changes the sprite.
 */
#include "game/content/supermarket/level_food_truck.h"

#include "engine/render/sprite_renderer.h"
#include "framework/sound/sound_manager.h"
#include "game/core/persistence/pd_utils.h"
#include "game/core/utils/vanish_effect.h"

namespace game {

REGISTER_COMPONENT(LevelFoodTruckDoor, LevelStationaryItem, _closed, _opened);
REGISTER_COMPONENT(LevelFoodTruckWheel, LevelPumpableItemHandler, _spriteRenderer, _blownSprite);

namespace {

constexpr float kSwellScale = 1.1f;
constexpr float kSwellSeconds = 0.25f;
constexpr int kBurstParticles = 50;

}  // namespace

void LevelFoodTruckDoor::OnPointerClick(const PointerEvent& event) {
  if (event.dragging || !_isInteractable) return;
  _isOpen = !_isOpen;
  Animate(false);
}

void LevelFoodTruckDoor::Animate(bool isSnap) {
  // Neither object shows while the shutter is on its way; ShowRestingState brings back the one
  // that fits.
  _closed->SetActive(false);
  _opened->SetActive(false);
  const float target = _isOpen ? OPEN_HEIGHT : CLOSED_HEIGHT;
  if (isSnap) {
    SetHeight(target);
    return ShowRestingState();
  }
  // Taps are dropped until the tween completes, so _isOpen can't flip halfway.
  _isInteractable = false;
  SoundManager::instance->Play(_isOpen ? "FoodTruck_Trunk_Open" : "FoodTruck_Trunk_Close");
  Tween::Value(this, _spriteRenderer->GetSize().y, target, MOVE_SECONDS)
      .With(Ease::OutBounce)
      .OnUpdate(this, &LevelFoodTruckDoor::SetHeight)
      .OnComplete(this, [this] {
        ShowRestingState();
        _isInteractable = true;
      });
}

void LevelFoodTruckDoor::SetHeight(float height) { _spriteRenderer->SetSize({_spriteRenderer->GetSize().x, height}); }

void LevelFoodTruckDoor::ShowRestingState() {
  _closed->SetActive(!_isOpen);
  _opened->SetActive(_isOpen);
}

PersistentData LevelFoodTruckDoor::GetPersistentData() { return PDUtils::AddData({}, LevelFoodTruckDoorPD{_isOpen}); }

void LevelFoodTruckDoor::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  if (const auto saved = PDUtils::TryGetData<LevelFoodTruckDoorPD>(allData)) _isOpen = saved->isOpen;
  // Runs without saved data too, so that height and objects match the default flag.
  Animate(true);
}

void LevelFoodTruckWheel::OnPumped() {
  if (++_pumpCounter < STROKES_TO_INFLATE) {
    // A stroke during a swell still counts but starts no new one, which would take the swollen
    // scale as its base: 1.1 * 1.1 = 1.21.
    if (!_swelling.IsRunning()) {
      _swelling = Tween::Scale(this, GetObject().GetLocalScale() * kSwellScale, kSwellSeconds).PingPong(1);
    }
    return;
  }
  LevelPumpableItemHandler::OnPumped();
  WenzoUtils::PlayVanishEffect(*_spriteRenderer, {.numberOfParticles = kBurstParticles});
  _spriteRenderer->SetSprite(_blownSprite);
}

void LevelFoodTruckWheel::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  LevelPumpableItemHandler::SetPersistentData(allData, sceneObjects);
  // Strokes aren't saved: a tyre left after two needs three again next time.
  if (IsPumped()) _spriteRenderer->SetSprite(_blownSprite);
}

}  // namespace game
