/*
 * Turns a carpet's show on and off with the characters who stand on it. The area notes at the
 * start of a drop whether the newcomer is the first, starts the game when the drop ends, and stops
 * it when a pick-up leaves no character behind. Folding stops it too, and a level that opens with
 * a dancer in place starts it without a drop.
 */
#include "game/content/toys/level_dance_carpet.h"

#include "engine/core/random.h"
#include "game/level/characters/level_character.h"

namespace game {

REGISTER_COMPONENT(LevelDanceCarpet, LevelFoldableItem, _danceCarpetArea, _onGameObjects, _randomLights);
REGISTER_COMPONENT(LevelDanceCarpetArea, LevelAnimationDropArea, _danceCarpet);

namespace {

bool HasCharacterChild(const SceneObject& area) {
  for (int i = 0; i < area.GetChildCount(); ++i) {
    if (area.GetChild(i).GetComponent<LevelCharacter>()) return true;
  }
  return false;
}

}  // namespace

void LevelDanceCarpet::GameSetActive(bool isActive) {
  OnGameSetActiveAction(isActive);
  for (const Ref<SceneObject>& object : _onGameObjects) {
    if (object) object->SetActive(isActive);
  }
  if (isActive) {
    StartRoutine(RandomLightsCoroutine(), kLightsRoutine);
    return;
  }
  StopRoutine(kLightsRoutine);
  // The routine can be stopped with a light still on, so all are put out here.
  for (const Ref<SceneObject>& light : _randomLights) {
    if (light) light->SetActive(false);
  }
}

void LevelDanceCarpet::ToggleState() {
  LevelFoldableItem::ToggleState();
  if (IsFolded()) GameSetActive(false);
}

void LevelDanceCarpet::OnLevelPostInit() {
  LevelFoldableItem::OnLevelPostInit();
  if (_danceCarpetArea && HasCharacterChild(*_danceCarpetArea)) GameSetActive(true);
}

Routine LevelDanceCarpet::RandomLightsCoroutine() {
  if (_randomLights.empty()) co_return;
  Ref<SceneObject> lastLight;
  while (true) {
    // The same light can be drawn twice in a row; it then goes off and on within one step.
    if (lastLight) lastLight->SetActive(false);
    lastLight = _randomLights[Random::Range(0, static_cast<int>(_randomLights.size()))];
    if (lastLight) lastLight->SetActive(true);
    co_await Seconds(Random::Range(kMinLightSeconds, kMaxLightSeconds));
  }
}

void LevelDanceCarpetArea::OnItemBeginDrop(LevelItem& item) {
  LevelAnimationDropArea::OnItemBeginDrop(item);
  // Checked now because the newcomer, once a child of the area, would count as someone already
  // there.
  if (item.IsCharacter() && !IsCharacterChildExist()) _activateCarpetOnItemEndDrop = true;
}

void LevelDanceCarpetArea::OnItemEndDrop(LevelItem& item) {
  LevelAnimationDropArea::OnItemEndDrop(item);
  if (!item.IsCharacter() || !_activateCarpetOnItemEndDrop) return;
  _activateCarpetOnItemEndDrop = false;
  if (_danceCarpet) _danceCarpet->GameSetActive(true);
}

void LevelDanceCarpetArea::OnItemPickUp(LevelItem& item) {
  LevelAnimationDropArea::OnItemPickUp(item);
  // Counts the children that remain, so the item must have left the area's object by now.
  if (item.IsCharacter() && !IsCharacterChildExist() && _danceCarpet) _danceCarpet->GameSetActive(false);
}

bool LevelDanceCarpetArea::IsCharacterChildExist() const { return HasCharacterChild(GetObject()); }

}  // namespace game
