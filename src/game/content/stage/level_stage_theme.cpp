/*
 * Shows one theme's scenery when the curtain's closed event names its type, and hides it when the
 * event names another. Before it appears, characters on the stage that stand in other areas are
 * moved into this theme's own drop area. A load restores the visibility alone and moves nobody.
 */
#include "game/content/stage/level_stage_theme.h"

#include "game/content/stage/level_stage_curtain.h"
#include "game/level/areas/drop/level_characters_drop_areas.h"
#include "game/level/characters/level_character.h"

namespace game {

REGISTER_COMPONENT(LevelStageTheme, LevelEntity, _stageTriggerType, _charactersOnlyDropArea);

void LevelStageTheme::OnCreate() {
  LevelStageCurtain::OnStageCurtainClosedAction.Add(this, &LevelStageTheme::OnStageCurtainClosed);
}

void LevelStageTheme::OnStageCurtainClosed(StageThemeType type) {
  // The themes all listen to the same event, so a single raise turns the matching one on and the
  // rest off.
  _isOn = type == _stageTriggerType;
  ThemeSetActive(true);
}

void LevelStageTheme::ThemeSetActive(bool performBasicDrop) {
  if (performBasicDrop && _isOn) GatherCharacters();
  GetObject().SetActive(_isOn);
}

// The outgoing theme may already have been switched off with characters inside it, which is why
// the list used here includes inactive ones.
void LevelStageTheme::GatherCharacters() {
  const Ref<SceneObject> stage = GetObject().GetParent();
  if (!stage) return;
  // A copy, as moving a character may touch the registries.
  const std::vector<Ref<LevelCharacter>> characters = *LevelCharacter::ListIncludeInactive;
  for (const Ref<LevelCharacter>& character : characters) {
    // The list is not limited to this stage, so each character's topmost object is compared with
    // this theme's parent. That works only while the parent is itself a root object.
    if (!character || &character->GetObject().GetRoot() != stage.Get()) continue;
    // Characters already in this area keep the spot where they stand.
    if (character->GetCurrentDropArea() == _charactersOnlyDropArea) continue;
    // The landing point is worked out from the character's old position, so it has to be taken
    // before the character is given its new parent and moved.
    const Vector2 landing = _charactersOnlyDropArea->GetProperPositionToDropOnFromPosition(
        character->GetObject().GetPosition(), *character);
    character->GetObject().SetParent(_charactersOnlyDropArea->GetObject());
    character->GetObject().SetPosition3D({landing, 0});
    character->AssignCurrentDropAreaifExists();
    character->SetSortingOrder(LevelItem::SortingOrderType::Default);
  }
}

PersistentData LevelStageTheme::GetPersistentData() {
  // Until the curtain first closes, the scenery that the scene shows is the one on.
  return PDUtils::AddData({}, LevelStageThemePD{GetObject().IsActiveSelf()});
}

void LevelStageTheme::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetDataIfExists<LevelStageThemePD>(allData);
  if (!saved) return;
  _isOn = saved->isOn;
  ThemeSetActive(false);
}

}  // namespace game
