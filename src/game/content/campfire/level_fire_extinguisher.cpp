/*
 * Keeps a single flag for the spray, which a tap flips and the saved data carries; SyncSpray
 * copies it to the particles after either changes it.
 */
#include "game/content/campfire/level_fire_extinguisher.h"

#include "engine/particles/particle_system.h"

namespace game {

REGISTER_COMPONENT(LevelFireExtinguisher, LevelSimpleDragActionItemCore, _particleSystem, _isOn);

void LevelFireExtinguisher::OnPointerClickInternal(const PointerEvent& event) {
  LevelSimpleDragActionItemBase::OnPointerClickInternal(event);
  _isOn = !_isOn;
  SyncSpray();
}

void LevelFireExtinguisher::OnTargetEnter(LevelFireArea& fire) {
  // The flag is read as a fire is entered; the tap handler itself puts nothing out.
  if (_isOn) fire.Extinguish();
}

void LevelFireExtinguisher::SyncSpray() { _particleSystem->SetEmissionEnabled(_isOn); }

PersistentData LevelFireExtinguisher::GetPersistentData() {
  return PDUtils::AddData(LevelSimpleDragActionItemBase::GetPersistentData(), LevelFireExtinguisherPD{_isOn});
}

void LevelFireExtinguisher::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  LevelSimpleDragActionItemBase::SetPersistentData(allData, sceneObjects);
  const auto saved = PDUtils::TryGetData<LevelFireExtinguisherPD>(allData);
  // With no saved record the flag keeps its registered setting.
  if (!saved) return;
  _isOn = saved->isOn;
  SyncSpray();
}

}  // namespace game
