/*
 * Cycles a renderer through a list of sprites. A tap picks the next index, plays the sound for it,
 * shows the sprite and then raises the click event. Loading shows the saved sprite without a sound
 * and raises its own event. `SetSprite` and `PlaySound` are virtual, so a subclass can redirect
 * either step.
 */
#include "game/behaviours/toggles/level_toggleable_sprite.h"

#include "engine/render/sprite_renderer.h"
#include "game/behaviours/toggles/toggling.h"
#include "game/core/persistence/records/value_records.h"
#include "game/core/sound/game_sound_player.h"
#include "game/core/sound/play_sound.h"
#include "game/core/utils/hierarchy_log.h"

namespace game {

namespace {
constexpr std::string_view kRecordKey = "LevelToggleableSprite";
}

REGISTER_COMPONENT(LevelToggleableSprite, Component, _spriteRenderer, _soundPlayer, _onClickSoundName,
                   _onFirstIndexClickSoundName, _onLastIndexClickSoundName, _volume, _isRandom, _sprites);

void LevelToggleableSprite::OnCreate() {
  if (!_spriteRenderer->GetSprite()) return WenzoUtils::LogErrorWithInfo("sprite is null!", this);
  // The starting index comes from the sprite on the renderer, not from a setting. One that is not
  // in the list gives -1, which stays until a tap or a load replaces it.
  const auto shown = std::ranges::find(_sprites, _spriteRenderer->GetSprite());
  _currentIndex = shown == _sprites.end() ? -1 : static_cast<int>(shown - _sprites.begin());
  if (_currentIndex == -1) WenzoUtils::LogErrorWithInfo("_currentIndex == -1!", this);
}

void LevelToggleableSprite::OnPointerClick(const PointerEvent& event) {
  if (event.dragging) return;
  if (_sprites.empty()) return WenzoUtils::LogErrorWithInfo("_sprites.Length == 0!", this);
  const int next = PickNextToggleIndex(_currentIndex, Count(_sprites), _isRandom);
  // The sound depends on the index that the tap leads to, not on the one it leaves.
  PlaySound(GetSoundFor(next));
  ShowSpriteAt(next);
  OnClickAction(next);
}

const std::string& LevelToggleableSprite::GetSoundFor(int index) const {
  // With three sprites in order, 0 to 1 plays the first-index sound, 1 to 2 the general one, and 2
  // to 0 the last-index one. An empty special name falls back to the general one.
  if (index == 1 && !_onFirstIndexClickSoundName.empty()) return _onFirstIndexClickSoundName;
  if (index == 0 && !_onLastIndexClickSoundName.empty()) return _onLastIndexClickSoundName;
  return _onClickSoundName;
}

void LevelToggleableSprite::ShowSpriteAt(int index) {
  _currentIndex = index;
  // `at` throws on an index outside the list, after `_currentIndex` has already changed, so
  // callers must pass a valid one.
  SetSprite(_sprites.at(index));
}

void LevelToggleableSprite::SetSprite(Shared<Sprite> sprite) {
  _spriteRenderer->SetSprite(std::move(sprite));
  // Must follow the sprite change, or the shape would be refreshed for the old picture.
  RefreshSpriteShape(GetObject());
}

void LevelToggleableSprite::PlaySound(const std::string& soundName) {
  PlaySoundThrough(_soundPlayer, soundName, _volume);
}

PersistentData LevelToggleableSprite::GetPersistentData() {
  return PDUtils::AddData({}, IntPD{_currentIndex}, kRecordKey);
}

void LevelToggleableSprite::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetData<IntPD>(allData, kRecordKey);
  // A saved -1 is turned away here too, and the sprite from creation stays.
  if (!saved || !WenzoUtils::IsValidIndex(_sprites, saved->value, this)) return;
  ShowSpriteAt(saved->value);
  OnLoadPersistentDataAction(_currentIndex);
}

}  // namespace game
