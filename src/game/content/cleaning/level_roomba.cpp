/*
 * Runs a robot vacuum that a tap turns on and off, shuttling from side to side with particles and
 * a looping sound. _isOn records what the player chose, while Animate starts or stops the effects.
 * Dragging can thus pause them without changing the choice, and landing resumes them.
 */
#include "game/content/cleaning/level_roomba.h"

#include "engine/particles/particle_system.h"
#include "engine/render/sprite.h"
#include "game/core/sound/game_sound_player.h"

namespace game {

namespace {

constexpr float kShuttleReach = 0.1f;
/// For the way from the middle to one side; the way from side to side takes twice as long.
constexpr float kHalfLegSeconds = 0.25f;

}  // namespace

REGISTER_COMPONENT(LevelRoomba, LevelItem, _onSprite, _offSprite, _particleSystem, _soundPlayer);

void LevelRoomba::OnPointerClickInternal(const PointerEvent&) {
  _isOn = !_isOn;
  SyncSprite();
  Animate(_isOn);
}

void LevelRoomba::SyncSprite() { SetSprite(_isOn ? _onSprite : _offSprite); }

void LevelRoomba::Animate(bool isOn) {
  _particleSystem->SetEmissionEnabled(isOn);
  if (!isOn) {
    // Also breaks the chain of callbacks in Shuttle, which has no end of its own.
    CancelAllTweens();
    _soundPlayer->Stop();
    return;
  }
  Shuttle();
  _soundPlayer->Play("iRobot Roomba Vacuum Loop", true);
}

void LevelRoomba::Shuttle() {
  const float middle = GetObject().GetLocalPosition().x;
  // Evaluated at each call, so after a flip it gives the opposite side. From a middle of 2,
  // unflipped, the path is 1.9, then 2.1, then back to 2, in one second.
  const auto sideAhead = [this, middle] { return middle + (IsFlipped() ? kShuttleReach : -kShuttleReach); };
  Tween::MoveLocalX(this, sideAhead(), kHalfLegSeconds).OnComplete(this, [this, middle, sideAhead] {
    SetFlipped(!IsFlipped());
    Tween::MoveLocalX(this, sideAhead(), 2 * kHalfLegSeconds).OnComplete(this, [this, middle] {
      SetFlipped(!IsFlipped());
      Tween::MoveLocalX(this, middle, kHalfLegSeconds).OnComplete(this, &LevelRoomba::Shuttle);
    });
  });
}

void LevelRoomba::OnBeginDragInternal(const PointerEvent& event) {
  LevelItem::OnBeginDragInternal(event);
  // _isOn stays true, which is how OnEndLand knows to start again, now around the landing
  // position.
  if (_isOn) Animate(false);
}

Ref<LevelDropArea> LevelRoomba::OnEndLand() {
  Ref<LevelDropArea> area = LevelItem::OnEndLand();
  if (_isOn) Animate(true);
  return area;
}

PersistentData LevelRoomba::GetPersistentData() {
  return PDUtils::AddData(LevelItem::GetPersistentData(), LevelRoombaPD{_isOn});
}

void LevelRoomba::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  LevelItem::SetPersistentData(allData, sceneObjects);
  const auto saved = PDUtils::TryGetData<LevelRoombaPD>(allData);
  if (!saved) return;
  _isOn = saved->isOn;
  if (IsMoving()) return;
  SyncSprite();
  Animate(_isOn);
}

}  // namespace game
