/*
 * Turns the number of logs on the stones into a fire size and brings flames, light, sound, scale
 * and the fire and fry areas in line with it. The drop area counts its children after a log is
 * laid or taken and passes the count to Animate, which acts only when the size changes. Putting
 * the fire out takes the same path with a count of zero. The current size is the one state behind
 * IsFireOn, the fry area's IsOn and the saved data.
 */
#include "game/content/campfire/level_campfire_fire_spine.h"

#include "engine/particles/particle_system.h"
#include "game/content/markers/marker_items.h"
#include "game/core/light/light_source.h"
#include "game/core/sound/game_sound_player.h"

namespace game {

REGISTER_COMPONENT(LevelCampfireFireSpine, Component, _particleSystem, _lightSource, _soundPlayer, _fireArea,
                   _campfireFryArea);
REGISTER_COMPONENT(LevelCampfireDropArea, LevelDropArea, _fireCampFire);
REGISTER_COMPONENT(LevelCampfireFireArea, LevelFireArea, _campfireFireSpine);
REGISTER_COMPONENT(LevelCampfireFryArea, LevelFryArea, _campfireFire);

namespace {
constexpr std::string_view kFireLoop = "Fire Loop";
constexpr int kLargestFire = 3;
}  // namespace

FireCampFireSizeType LevelCampfireFireSpine::SizeFor(int numberOfFirewood) {
  const int count = std::abs(numberOfFirewood);
  // The cast relies on the enumerators standing in the order None, Small, Medium, Large. No logs
  // give None, two give Medium, and five are capped at three, which gives Large.
  return static_cast<FireCampFireSizeType>(std::min(count, kLargestFire));
}

void LevelCampfireFireSpine::Animate(int numberOfFirewood) {
  // Read before the size changes: the fry area's IsOn looks at the fire's current size, so a later
  // read would give the new state and hide the change from the comparison below.
  const bool wasOn = _campfireFryArea && _campfireFryArea->IsOn();
  // A fourth log leaves the fire Large, so nothing restarts, and _lastNumberOfFirewood keeps the
  // count of the last change in size.
  if (SizeFor(numberOfFirewood) == _currentFireSizeType) return;
  _currentFireSizeType = SizeFor(numberOfFirewood);
  const bool isOn = numberOfFirewood != 0;

  SyncFlames(isOn);
  SyncSound(isOn);
  _tween.Cancel();
  _tween = Tween::Scale(GetObject(), GetScale(), SCALE_SECONDS).With(GetEaseType(numberOfFirewood));
  // The glow fades with the flames, and goes out only once they have sunk away.
  if (!isOn) {
    _tween = _tween.OnComplete(this, [this] {
      if (!IsFireOn()) _lightSource->SetEnabled(false);
    });
  }
  if (_fireArea) _fireArea->SetActive(isOn);
  // ToggleState is given no target state, so it is called only when the fire has started or gone
  // out, not when a burning fire merely changes size.
  if (_campfireFryArea && wasOn != isOn) _campfireFryArea->ToggleState();
  // Stored last, because GetEaseType above compares the new count with the previous one: going
  // from one log to two picks OutBack, from two to one InBack.
  _lastNumberOfFirewood = numberOfFirewood;
}

Vector2 LevelCampfireFireSpine::GetScale() const {
  switch (_currentFireSizeType) {
    case FireCampFireSizeType::Small: return Vector2(0.5f);
    case FireCampFireSizeType::Medium: return Vector2(0.75f);
    case FireCampFireSizeType::Large: return Vector2(1);
    default: return Vector2(0);
  }
}

Ease LevelCampfireFireSpine::GetEaseType(int numberOfFirewood) const {
  switch (_currentFireSizeType) {
    case FireCampFireSizeType::Small:
    case FireCampFireSizeType::Medium: return _lastNumberOfFirewood < numberOfFirewood ? Ease::OutBack : Ease::InBack;
    // Large is the top size, so a change to it is growth and needs no comparison; None is the
    // bottom one and can only be a shrinking.
    case FireCampFireSizeType::Large: return Ease::OutBack;
    default: return Ease::InBack;
  }
}

// Records the size alone; flames, light, sound and scale stay as they were.
bool LevelCampfireFireSpine::UpdateFireSizeTypeIfNeeded(int numberOfFirewood) {
  // A count below zero is no count at all: the fire burns at its largest.
  const FireCampFireSizeType size = numberOfFirewood < 0 ? FireCampFireSizeType::Large : SizeFor(numberOfFirewood);
  if (size == _currentFireSizeType) return false;
  _currentFireSizeType = size;
  return true;
}

void LevelCampfireFireSpine::SyncFlames(bool isOn) {
  _particleSystem->SetEmissionEnabled(isOn);
  // Only the switching on happens here; Animate puts the light out when its tween ends.
  if (isOn) _lightSource->SetEnabled(true);
}

void LevelCampfireFireSpine::SyncSound(bool isOn) {
  if (!_soundPlayer) return;
  // The check keeps the loop from starting over when a burning fire changes size.
  if (isOn && !_soundPlayer->IsPlaying()) {
    _soundPlayer->Play(kFireLoop, true, 1);
  } else if (!isOn && _soundPlayer->IsPlaying()) {
    _soundPlayer->Stop();
  }
}

PersistentData LevelCampfireFireSpine::GetPersistentData() {
  return PDUtils::AddData({}, LevelFireCampFirePD{_currentFireSizeType});
}

void LevelCampfireFireSpine::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetData<LevelFireCampFirePD>(allData);
  if (!saved) return;
  _currentFireSizeType = saved->fireSizeType;
  const bool isOn = IsFireOn();
  _particleSystem->SetEmissionEnabled(isOn);
  _lightSource->SetEnabled(isOn);
  if (isOn && _soundPlayer) _soundPlayer->Play(kFireLoop, true, 1);
  // Set without a tween, so a restored Medium fire stands at 0.75 at once.
  GetObject().SetLocalScale(GetScale());
  if (_fireArea) _fireArea->SetActive(isOn);
}

bool LevelCampfireDropArea::CanConsumeItem(LevelItem& item) {
  return LevelDropArea::CanConsumeItem(item) && Ref<LevelItem>(item).Is<LevelCampfireFirewood>();
}

void LevelCampfireDropArea::OnItemEndDrop(LevelItem& item) {
  LevelDropArea::OnItemEndDrop(item);
  SyncFire();
}

void LevelCampfireDropArea::OnItemPickUp(LevelItem& item) {
  LevelDropArea::OnItemPickUp(item);
  SyncFire();
}

// Counts child objects without looking at their type, so anything else parented to this area would
// feed the fire like a log.
void LevelCampfireDropArea::SyncFire() { _fireCampFire->Animate(static_cast<int>(GetObject().GetChildCount())); }

void LevelCampfireFireArea::Extinguish() {
  LevelFireArea::Extinguish();
  _campfireFireSpine->Animate(0);
}

}  // namespace game
