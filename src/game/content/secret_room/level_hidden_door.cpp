/*
 * Switches a lamp for each plush placed or removed, and once all four are lit marks the door
 * solved and opens it. From then on plushes are ignored and clicks open or close the door; before
 * that a click only shakes it. All opening and closing goes through AnimateDoor, which either runs
 * a tween on the leaf or, for a restore, puts it in place at once. The lamps' active states are
 * the only record of which are lit, and they are what gets saved.
 */
#include "game/content/secret_room/level_hidden_door.h"

#include "game/content/secret_room/level_hidden_door_plush.h"
#include "game/core/sound/game_sound_player.h"

namespace game {

namespace {

// Local x and angle of the leaf when fully open; both are 0 when it is closed.
constexpr float kOpenX = -2.1f;
constexpr float kOpenAngle = 90;
/// Per unit that the leaf slides.
constexpr float kSecondsPerUnit = 0.25f;
constexpr float kShakeDistance = 0.05f;
constexpr float kShakeSeconds = 0.15f;

/// Keeps the other axes as they are.
void SetLocalZAngle(SceneObject& object, float degrees) {
  Vector3 angles = object.GetLocalRotation3D();
  angles.z = degrees;
  object.SetLocalRotation3D(angles);
}

}  // namespace

REGISTER_COMPONENT(LevelHiddenDoor, LevelStationaryItem, _door, _redLight, _yellowLight, _purpleLight, _blueLight,
                   _soundPlayer, _inside);

void LevelHiddenDoor::OnCreate() {
  LevelStationaryItem::OnCreate();
  // Only types listed here have a lamp, so None is ignored when looked up. AreAllLightsOn goes
  // through this same map, so an entry added here becomes one more condition for opening.
  _lightsByPlushType = {{HiddenDoorPlushType::Red, _redLight},
                        {HiddenDoorPlushType::Yellow, _yellowLight},
                        {HiddenDoorPlushType::Purple, _purpleLight},
                        {HiddenDoorPlushType::Blue, _blueLight}};
  LevelHiddenDoorPlush::OnPlushInteractionAction.Add(this, &LevelHiddenDoor::OnPlushInteraction);
}

void LevelHiddenDoor::OnPlushInteraction(HiddenDoorPlushType type, bool placed) {
  // Once the door has opened, its lamps stay as they were.
  if (_isSolved) return;
  const auto light = _lightsByPlushType.Find(type);
  if (!light) return;
  (*light)->SetActive(placed);
  // Only placing a plush can complete the set; removing one just puts its lamp out.
  if (!placed || !AreAllLightsOn()) return;
  _isSolved = true;
  AnimateDoor(true, false);
}

bool LevelHiddenDoor::AreAllLightsOn() const {
  return std::ranges::all_of(_lightsByPlushType, [](const auto& entry) { return entry.second->IsActiveSelf(); });
}

void LevelHiddenDoor::OnPointerClick(const PointerEvent& event) {
  // The end of a drag is not a tap. Taps during a shake are dropped, since a new shake would
  // measure its target from a displaced position.
  if (event.dragging || _isShaking) return;
  if (_isSolved) return AnimateDoor(!_isOpen, false);
  ShakeDoor();
}

void LevelHiddenDoor::ShakeDoor() {
  _isShaking = true;
  Tween::CancelAll(GetObject());
  // This moves the door's whole object, while AnimateDoor moves only _door. The flag is cleared on
  // completion, which lets taps through again.
  Tween::MoveLocalX(this, GetObject().GetLocalPosition().x - kShakeDistance, kShakeSeconds)
      .With(Ease::Shake)
      .PingPong(1)
      .OnComplete(this, [this] { _isShaking = false; });
}

void LevelHiddenDoor::AnimateDoor(bool open, bool immediate) {
  _isOpen = open;
  // A tap may come in mid-swing. The old tween must stop first, or both would move the leaf.
  _swing.Cancel();
  if (immediate) {
    PlaceLeaf(open ? 1 : 0);
    _inside->SetActive(open);
    return;
  }
  // The room must be visible while the leaf uncovers it, so it is shown before opening and hidden
  // only after closing has finished.
  if (open) _inside->SetActive(true);

  const float fromX = _door->GetLocalPosition().x;
  const float fromAngle = _door->GetLocalRotation();
  const float toX = open ? kOpenX : 0;
  const float toAngle = open ? kOpenAngle : 0;
  // The time depends on the distance left: the full 2.1 units take 0.525 seconds, and a door
  // caught halfway needs half that. The value runs from 0 to 1 to open and from 1 to 0 to close.
  _swing = Tween::Value(_door, open ? 0 : 1, open ? 1 : 0, std::abs(fromX - toX) * kSecondsPerUnit)
               .OnUpdate(this, [this, fromX, fromAngle, toX, toAngle, open](float value) {
                 // The leaf moves from where it was towards where it goes, both as the one value runs.
                 const float progress = std::clamp(open ? value : 1 - value, 0.0f, 1.0f);
                 Vector2 position = _door->GetLocalPosition();
                 position.x = std::lerp(fromX, toX, progress);
                 _door->SetLocalPosition(position);
                 SetLocalZAngle(*_door, std::lerp(fromAngle, toAngle, progress));
               });
  if (!open) _swing.OnComplete(this, [this] { _inside->SetActive(false); });
  _soundPlayer->Play("Secret Door");
}

// Takes 0 for closed and 1 for open; 0.5 would give x -1.05 and 45 degrees.
void LevelHiddenDoor::PlaceLeaf(float openness) {
  Vector2 position = _door->GetLocalPosition();
  position.x = kOpenX * openness;
  _door->SetLocalPosition(position);
  SetLocalZAngle(*_door, kOpenAngle * openness);
}

PersistentData LevelHiddenDoor::GetPersistentData() {
  return PDUtils::AddData({},
                          LevelHiddenDoorPD{_isSolved, _isOpen, _redLight->IsActiveSelf(), _yellowLight->IsActiveSelf(),
                                            _purpleLight->IsActiveSelf(), _blueLight->IsActiveSelf()});
}

void LevelHiddenDoor::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetData<LevelHiddenDoorPD>(allData);
  if (!saved) return;
  _isSolved = saved->isSolved;
  // The lamps are set directly and not through OnPlushInteraction, so restoring the fourth one
  // does not set off the opening with its sound.
  _redLight->SetActive(saved->redLightOn);
  _yellowLight->SetActive(saved->yellowLightOn);
  _purpleLight->SetActive(saved->purpleLightOn);
  _blueLight->SetActive(saved->blueLightOn);
  AnimateDoor(saved->isOpen, true);
}

}  // namespace game
