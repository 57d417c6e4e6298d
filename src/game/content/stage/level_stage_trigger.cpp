/*
 * Each tap is broadcast through a static event with the tapped rope's theme. Every subscribed
 * rope, the tapped one included, compares that theme with its own and moves down or up, so no rope
 * needs to know the others. The on state is saved, and a rope restored as on is set down without a
 * tween.
 */
#include "game/content/stage/level_stage_trigger.h"

#include "engine/tween/tween.h"
#include "framework/sound/sound_manager.h"
#include "game/level/manager/level_manager.h"

namespace game {

namespace {

constexpr std::string_view kRopeSound = "Rope_Z2B4L1";

}  // namespace

REGISTER_COMPONENT(LevelStageTrigger, LevelStationaryItem, _stageTriggerType);

void LevelStageTrigger::OnCreate() {
  LevelStationaryItem::OnCreate();
  LevelManager::OnPostInitAction.Add(this, &LevelStageTrigger::OnLevelPostInit);
  OnStageTriggerClickAction.Add(this, &LevelStageTrigger::OnStageTriggerClick);
  // The tween and PlaceDown both measure from this height, so it has to be read while the rope is
  // still up: from 4, a chosen rope hangs at 3.
  _offYPosition = GetObject().GetLocalPosition().y;
}

void LevelStageTrigger::OnLevelPostInit() {
  // A stage that was never left starts with the music scenery.
  if (!_hasPersistentData && _stageTriggerType == StageThemeType::Music) PlaceDown();
}

void LevelStageTrigger::OnPointerClick(const PointerEvent& event) {
  // A rope that is on ignores taps, so it goes up only when another theme is chosen.
  if (event.dragging || _isOn || !_isInteractable) return;
  SoundManager::instance->Play(kRopeSound);
  OnStageTriggerClickAction(_stageTriggerType);
}

void LevelStageTrigger::OnStageTriggerClick(StageThemeType type) {
  _isOn = type == _stageTriggerType;
  TriggerSetActive();
}

void LevelStageTrigger::TriggerSetActive() {
  _isInteractable = false;
  // An older move would go on setting the same height as the new one.
  Tween::CancelAll(this);
  Tween::MoveLocalY(this, _isOn ? _offYPosition - kPullDistance : _offYPosition, kPullSeconds)
      .With(Ease::InBack)
      .OnComplete(this, [this] { _isInteractable = true; });
}

void LevelStageTrigger::PlaceDown() {
  GetObject().SetLocalPosition3D({GetObject().GetLocalPosition().x, _offYPosition - kPullDistance, 0});
}

PersistentData LevelStageTrigger::GetPersistentData() { return PDUtils::AddData({}, LevelStageTriggerPD{_isOn}); }

void LevelStageTrigger::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetDataIfExists<LevelStageTriggerPD>(allData);
  if (!saved) return;
  _hasPersistentData = true;
  _isOn = saved->isOn;
  if (_isOn) PlaceDown();
}

}  // namespace game
