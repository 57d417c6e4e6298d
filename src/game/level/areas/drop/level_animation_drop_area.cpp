/*
 * Hands out animations to characters in turn, with one index shared by the whole area. A landing
 * or a tap takes the next name, records it under the character's scene guid and listens for
 * further taps; picking the character up ends both. The records are what is saved, and after
 * loading they start the same animations again.
 */
#include "game/level/areas/drop/level_animation_drop_area.h"

#include "game/core/persistence/pd_scene_object.h"
#include "game/level/characters/level_character.h"

namespace game {

namespace {

using CharacterData = LevelAnimationDropAreaPD::CharacterData;

const std::string& GuidOf(LevelItem& character) { return character.GetPDSceneObject()->EnsureSceneGuid(); }

}  // namespace

REGISTER_COMPONENT(LevelAnimationDropArea, LevelDropArea, _animationsNames);

bool LevelAnimationDropArea::OverrideCharacterEndDropAnimation(LevelItem& character) {
  // The base class has first say; if it overrides the animation, the index doesn't move.
  if (LevelDropArea::OverrideCharacterEndDropAnimation(character)) return true;
  if (_animationsNames.empty()) return false;
  PlayNextAnimation(character);
  return true;
}

void LevelAnimationDropArea::OnItemPickUp(LevelItem& item) {
  LevelDropArea::OnItemPickUp(item);
  if (item.IsCharacter()) Forget(item);
}

void LevelAnimationDropArea::OnCharacterClick(LevelItem& character, const PointerEvent&) {
  character.GetCurrentDropArea() == this ? PlayNextAnimation(character) : Forget(character);
}

void LevelAnimationDropArea::PlayNextAnimation(LevelItem& character) {
  const std::string& name = _animationsNames.at(_nextAnimationIndex);
  // Wraps round: with three names the index runs 0, 1, 2, 0.
  _nextAnimationIndex = (_nextAnimationIndex + 1) % Count(_animationsNames);
  // Clears the old record and click handler first, since the push below and Play add new ones and
  // would otherwise double them.
  Forget(character);
  _data.dataList.push_back({GuidOf(character), name});
  Play(character, name);
}

void LevelAnimationDropArea::Play(LevelItem& character, const std::string& animationName) {
  character.GetComponent<LevelCharacter>()->GetAnimator().SetAnimation(animationName, true);
  character.OnClickAction.Add(this, &LevelAnimationDropArea::OnCharacterClick);
}

void LevelAnimationDropArea::Forget(LevelItem& character) {
  character.OnClickAction.Remove(this);
  std::erase_if(_data.dataList, [&](const CharacterData& entry) { return entry.sceneGuid == GuidOf(character); });
}

void LevelAnimationDropArea::OnLevelPostInit() {
  LevelDropArea::OnLevelPostInit();
  for (const Ref<LevelItem>& item : GetImmediateChildrenItems()) {
    if (!item->IsCharacter()) continue;
    const auto entry = std::ranges::find(_data.dataList, GuidOf(*item), &CharacterData::sceneGuid);
    // Play, not PlayNextAnimation, so the saved choice is kept and the index stays put.
    if (entry != _data.dataList.end()) Play(*item, entry->animationName);
  }
}

void LevelAnimationDropArea::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  if (const auto saved = PDUtils::TryGetData<LevelAnimationDropAreaPD>(allData)) _data = *saved;
}

}  // namespace game
