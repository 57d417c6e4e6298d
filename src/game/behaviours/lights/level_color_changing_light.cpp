/*
 * Steps a lamp through a list of colours, with the index kNoColor standing for off. A tap moves
 * the index and calls SetState, which stores the state, refreshes everything visible and plays the
 * sound. Loading and level start call SyncState directly and so stay silent. SyncState derives the
 * whole look from _isOn and _colorIndex, so both must be set before it runs.
 */
#include "game/behaviours/lights/level_color_changing_light.h"

#include "engine/render/sprite_renderer.h"
#include "game/core/light/light_manager.h"
#include "game/core/light/light_source.h"
#include "game/core/persistence/records/fixture_records.h"
#include "game/core/utils/hierarchy_log.h"
#include "game/level/manager/level_manager.h"

namespace game {

REGISTER_COMPONENT(LevelColorChangingLight, LevelLightBase, _colorType, _lights, _colors);

void LevelColorChangingLight::OnCreate() {
  LevelManager::OnPostInitAction.Add(this, &LevelColorChangingLight::OnLevelPostInit);
}

void LevelColorChangingLight::OnStart() {
  // Covers a lamp that starts when the light manager is already initialised.
  if (LightManager::Instance && LightManager::Instance->DidInit()) SyncState();
}

void LevelColorChangingLight::OnLevelPostInit() {
  if (_colorIndex == kNoColor) _colorIndex = 0;
  SyncState();
}

void LevelColorChangingLight::OnPointerClick(const PointerEvent& event) {
  if (event.dragging) return;
  // With three colours the index runs 0, 1, 2; the next tap makes it 3, which becomes kNoColor and
  // turns the lamp off, and the tap after that gives 0.
  if (++_colorIndex >= Count(_colors)) _colorIndex = kNoColor;
  SetState(_colorIndex != kNoColor);
}

void LevelColorChangingLight::SetState(bool isOn) {
  _isOn = isOn;
  SyncState();
  PlaySound();
}

Color LevelColorChangingLight::GetCurrentColor() const {
  // SetState(true) can be called while the index is still -1, and max then picks colour 0. The
  // list must not be empty while the lamp is on, as at() throws.
  return _isOn ? _colors.at(std::max(_colorIndex, 0)) : Color::White();
}

void LevelColorChangingLight::SyncState() {
  const Color color = GetCurrentColor();
  SyncObjectsAndSources();
  for (const Ref<LightSource>& source : GetLightSources()) {
    source->SetColor(color);
    source->UpdateAreaLights();
  }
  for (const Ref<SpriteRenderer>& glow : _lights) {
    glow->SetEnabled(_isOn);
    WenzoUtils::SetVrelSpriteColor(glow, color, _colorType);
  }
  // The sprites are optional here. SyncSprite logs an error for missing parts, so it is not called
  // for a lamp made of glows alone.
  if (_onSprite && _offSprite) SyncSprite();
}

PersistentData LevelColorChangingLight::GetPersistentData() {
  return PDUtils::AddData({}, LevelColorChangingLightPD{_isOn, GetCurrentColor(), _colorIndex});
}

void LevelColorChangingLight::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetData<LevelColorChangingLightPD>(allData);
  if (!saved) return;
  // An index outside the present list discards the whole record, including the on state. The saved
  // colour is not read back: it follows from the index.
  if (saved->colorIndex != kNoColor && !WenzoUtils::IsValidIndex(_colors, saved->colorIndex, this)) return;
  _isOn = saved->isOn;
  _colorIndex = saved->colorIndex;
  SyncState();
}

}  // namespace game
