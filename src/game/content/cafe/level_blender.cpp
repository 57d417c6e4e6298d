#include "game/content/cafe/level_blender.h"

#include "game/core/sound/game_sound_player.h"

namespace game {

REGISTER_COMPONENT(LevelBlender, LevelItem, _soundPlayer);

namespace {

constexpr std::string_view kSoundRoutine = "PlaySound";
/// The loop takes over just before the start clip ends, so that there is no gap between them.
constexpr float kLoopOverlapSeconds = 0.1f;

}  // namespace

void LevelBlender::OnPointerClickInternal(const PointerEvent& event) {
  LevelItem::OnPointerClickInternal(event);
  if (_isOn) {
    StopSound();
  } else {
    StartRoutine(PlaySound(), kSoundRoutine);
  }
  _isOn = !_isOn;
}

Routine LevelBlender::PlaySound() {
  const float startSeconds = _soundPlayer->Play("Blender On");
  co_await Seconds(startSeconds - kLoopOverlapSeconds);
  PlayLoop();
}

void LevelBlender::PlayLoop() {
  _isOnForPD = true;
  _soundPlayer->Play("Blender Loop", true);
}

void LevelBlender::StopSound() {
  _isOnForPD = false;
  StopRoutine(kSoundRoutine);
  _soundPlayer->Play("Blender Off");
}

PersistentData LevelBlender::GetPersistentData() {
  return PDUtils::AddData(LevelItem::GetPersistentData(), LevelBlenderPD{_isOnForPD});
}

void LevelBlender::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  LevelItem::SetPersistentData(allData, sceneObjects);
  const auto saved = PDUtils::TryGetDataIfExists<LevelBlenderPD>(allData);
  if (!saved) return;
  _isOn = saved->isOn;
  // A blender that was left running runs on, rather than standing silent and being saved as off next time.
  if (_isOn) PlayLoop();
}

}  // namespace game
