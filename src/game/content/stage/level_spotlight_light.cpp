/*
 * Cycles a lamp through its colours and an off state, with one counter deciding everything that is
 * shown. A click or a load changes the counter, and SyncState derives the on flag, the light
 * source, the tinted sprites and the lit renderer from it. The counter is all that is saved.
 */
#include "game/content/stage/level_spotlight_light.h"

#include "engine/render/sprite_renderer.h"
#include "framework/sound/sound_manager.h"
#include "game/core/light/light_manager.h"
#include "game/core/light/light_source.h"
#include "game/core/light/lit_sprite_renderer.h"

namespace game {

namespace {

constexpr std::string_view kOnSound = "Lamp On";
constexpr std::string_view kOffSound = "Lamp Off";

}  // namespace

REGISTER_COMPONENT(LevelSpotlightLight, Component, _litSpriteRenderer, _lightSource, _spriteRenderers, _colors);

void LevelSpotlightLight::OnStart() {
  // If the light manager is ready, its init event may already have passed, so the lamp syncs now.
  // Otherwise the first sync waits for that event.
  if (LightManager::Instance && LightManager::Instance->DidInit()) return SyncState();
  LightManager::OnPostInitAction.Add(this, &LevelSpotlightLight::SyncState);
}

void LevelSpotlightLight::OnPointerClick(const PointerEvent& event) {
  if (event.dragging) return;
  // With three colours the counter goes -1, 0, 1, 2 and back to -1. With none, the first tap
  // reaches 0, which already equals the count, and the lamp stays off.
  if (++_colorsCounter >= Count(_colors)) _colorsCounter = kOff;
  SyncState();
  // Must follow SyncState, which refreshes the flag that picks the sound.
  SoundManager::instance->Play(_isOn ? kOnSound : kOffSound);
}

void LevelSpotlightLight::SyncState() {
  _isOn = _colorsCounter >= 0;
  // Off never indexes the list, and its zero alpha makes the tinted sprites transparent.
  const Color color = _isOn ? _colors.at(_colorsCounter) : Color(0, 0, 0, 0);
  _lightSource->SetEnabled(_isOn);
  if (_isOn) {
    _lightSource->SetColor(color);
    _lightSource->UpdateAreaLights();
  }
  for (const Ref<SpriteRenderer>& sprite : _spriteRenderers) sprite->SetColor(color);
  _litSpriteRenderer->SetEnabled(!_isOn);
}

PersistentData LevelSpotlightLight::GetPersistentData() {
  return PDUtils::AddData({}, LevelSpotlightPD{_colorsCounter});
}

void LevelSpotlightLight::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetData<LevelSpotlightPD>(allData);
  if (!saved) return;
  // A colour that the lamp does not have leaves it off.
  const bool isColor = saved->colorsCounter >= 0 && saved->colorsCounter < Count(_colors);
  // The range is checked here because at() in SyncState throws for an index past the end.
  _colorsCounter = isColor ? saved->colorsCounter : kOff;
  if (_colorsCounter >= 0) SyncState();
}

}  // namespace game
