/*
 * Reacts to the targets that a dragged brush enters and leaves: a pan loads category, skin and
 * color, and the next head entered receives them through the base class. _hasData decides whether
 * a head gets painted, while _charactersCount decides whether particles and sound run, so an
 * emptied brush keeps sweeping. Saving keeps the color and the skin, and whether there is powder
 * is worked out from the color.
 */
#include "game/behaviours/makeup/level_makeup_brush_item_handler.h"

#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/behaviours/makeup/level_makeup_data_item_handler.h"
#include "game/core/light/lit_sprite_renderer.h"
#include "game/core/persistence/records/value_records.h"
#include "game/core/sound/game_sound_player.h"
#include "game/level/characters/level_character.h"

namespace game {

REGISTER_COMPONENT(LevelMakeupBrushItemHandler, LevelMakeupDragItemHandler, _powder, _particleSystem, _soundPlayer);

namespace {

constexpr const char* kColorKey = "LevelMakeupBrushItemHandler_Color";
constexpr const char* kFullSkinNameKey = "LevelMakeupBrushItemHandler_FullSkinName";

}  // namespace

/// A head that it is on stays a target, so that it goes on brushing there when it has no powder left.
bool LevelMakeupBrushItemHandler::IsValidTarget(ILevelConsumer& target) {
  // While one head is still counted, a second one is accepted too, even without powder.
  return _hasData || _charactersCount > 0 || !Ref(&target).Is<LevelCharacter>();
}

void LevelMakeupBrushItemHandler::OnTargetEnterOtherItem(ILevelConsumer& target) {
  // This cast throws for anything but a pan. It holds because FilterTarget admits only characters
  // and pans, and characters are sent to OnTargetEnterCharacterHead.
  const auto& pan = dynamic_cast<LevelMakeupDataItemHandler&>(target);
  _categoryType = pan.GetCategoryType();
  _skinName = pan.GetSkinName();
  SetPowder(true, pan.GetColor());
}

void LevelMakeupBrushItemHandler::OnTargetEnterCharacterHead(LevelCharacter& character) {
  // Counted before the powder test, so that an entry without paint still matches its exit. With
  // two overlapping heads the count runs 1, 2, 1, 0, and brushing switches only at the first and
  // last step.
  if (++_charactersCount == 1) SetBrushing(true);
  if (!_hasData) return;
  // Paint first: SetPowder resets _color to white, and the base method paints with _color.
  LevelMakeupDragItemHandler::OnTargetEnterCharacterHead(character);
  SetPowder(false, Color::White());
}

void LevelMakeupBrushItemHandler::OnTargetExitCharacterHead(LevelCharacter&) {
  if (--_charactersCount == 0) SetBrushing(false);
}

/// A character that was destroyed under the brush has not been counted off.
void LevelMakeupBrushItemHandler::OnEndDrag() {
  LevelMakeupDragItemHandler::OnEndDrag();
  _charactersCount = 0;
  SetBrushing(false);
}

void LevelMakeupBrushItemHandler::SetPowder(bool hasData, Color color) {
  _hasData = hasData;
  _color = color;
  _powder->GetObject().SetActive(hasData);
  LitSpriteRenderer::Recolor(_powder->GetObject(), color);
}

void LevelMakeupBrushItemHandler::SetBrushing(bool isBrushing) {
  _particleSystem->SetEmissionEnabled(isBrushing);
  if (!_soundPlayer) return;
  if (isBrushing) {
    _soundPlayer->Play("Makeup_Brush_Z1B4L1_brushing_loop", true);
  } else {
    _soundPlayer->Stop();
  }
}

PersistentData LevelMakeupBrushItemHandler::GetPersistentData() {
  return PDUtils::AddData(PDUtils::AddData({}, ColorPD{_color}, kColorKey),
                          StringPD{fmt::format("{}/{}", _categoryType, _skinName)}, kFullSkinNameKey);
}

void LevelMakeupBrushItemHandler::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto color = PDUtils::TryGetData<ColorPD>(allData, kColorKey);
  const auto fullSkinName = PDUtils::TryGetData<StringPD>(allData, kFullSkinNameKey);
  if (!color || !fullSkinName) return;
  // Splits at the first slash, so "A/B/C" gives category "A" and skin "B/C". Without a slash, npos
  // + 1 wraps to 0 and both parts are the whole string. A category that does not parse leaves the
  // current one.
  const size_t slash = fullSkinName->value.find('/');
  _categoryType = ParseEnum<CategoryType>(fullSkinName->value.substr(0, slash)).value_or(_categoryType);
  _skinName = fullSkinName->value.substr(slash + 1);
  // An emptied brush carries white, so a saved white comes back as no powder.
  SetPowder(color->value != Color::White(), color->value);
}

}  // namespace game
