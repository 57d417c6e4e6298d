/*
 * Counts lit mushrooms and raises a door when the count is full. Each tap on a mushroom arrives
 * through a static event and moves the count up or down by one. The count is what gets saved, and
 * whether the door is open is worked out from it.
 */
#include "game/content/treetop/level_fairy_tree_door.h"

#include "engine/tween/tween.h"
#include "game/content/treetop/level_fairy_tree_mushroom.h"

namespace game {

REGISTER_COMPONENT(LevelFairyTreeDoor, Component);

namespace {

constexpr float kOpenY = 4.25f;
constexpr float kOpenSeconds = 1;
constexpr float kShakeX = 0.025f;
constexpr float kShakeSeconds = 0.15f;
constexpr int kShakes = 2;

}  // namespace

void LevelFairyTreeDoor::OnCreate() {
  LevelFairyTreeMushroom::OnFairyTreeMushroomClickAction.Add(this, &LevelFairyTreeDoor::OnFairyTreeMushroomClick);
}

bool LevelFairyTreeDoor::IsOpen() const {
  return _litMushroomsCounter == LevelFairyTreeMushroom::NUMBER_OF_FAIRY_MUSHROOMS;
}

void LevelFairyTreeDoor::OnFairyTreeMushroomClick(bool isOn) {
  // With three mushrooms, the taps on, on, off, on, on give 1, 2, 1, 2, 3, and only the last one
  // starts the slide.
  _litMushroomsCounter += isOn ? 1 : -1;
  AnimateIfNeeded(false);
}

void LevelFairyTreeDoor::AnimateIfNeeded(bool isSnap) {
  if (!IsOpen()) return;
  SceneObject& door = GetObject();
  if (!isSnap) {
    Tween::MoveLocalY(door, kOpenY, kOpenSeconds);
    return;
  }
  const Vector3 position = door.GetLocalPosition3D();
  door.SetLocalPosition3D({position.x, kOpenY, position.z});
}

void LevelFairyTreeDoor::OnPointerClick(const PointerEvent&) {
  // A second shake would take an x already off its place as its base, so the first has to finish.
  if (IsOpen() || _isAnimatingShake) return;
  _isAnimatingShake = true;
  Tween::MoveX(GetObject(), GetObject().GetPosition().x + kShakeX, kShakeSeconds)
      .With(Ease::Shake)
      .PingPong(kShakes)
      .OnComplete(this, [this] { _isAnimatingShake = false; });
}

PersistentData LevelFairyTreeDoor::GetPersistentData() {
  return PDUtils::AddData({}, LevelFairyTreeDoorPD{_litMushroomsCounter});
}

void LevelFairyTreeDoor::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetData<LevelFairyTreeDoorPD>(allData);
  if (!saved) return;
  _litMushroomsCounter = saved->litMushroomsCounter;
  // Puts a door saved with a full count straight at its open height.
  AnimateIfNeeded(true);
}

}  // namespace game
