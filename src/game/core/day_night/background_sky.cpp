/*
 * Colours the sky's gradient, either at once with the last colours of a list or through a chain of
 * blends. `BlendOn` runs one tween for each colour and calls itself for the next until the list
 * ends. `SetColors` remembers what is shown, which is where the next blend begins.
 */
#include "game/core/day_night/background_sky.h"

#include "engine/render/renderer.h"
#include "engine/tween/tween.h"

namespace game {

REGISTER_TYPE(BackgroundSkyConfig, DataAsset, nightToDayTopColors, nightToDayBottomColors, dayToNightTopColors,
              dayToNightBottomColors);

void BackgroundSkyConfig::OnLoaded() {
  for (const bool toDay : {true, false}) {
    // The blends count by the top list and use the same index in the bottom one, so that must not
    // be shorter.
    if (GetTopColors(toDay).empty() || GetBottomColors(toDay).size() < GetTopColors(toDay).size()) {
      throw DataError(GetPath() + ": a sky needs top colours, and a bottom colour for each");
    }
  }
}

REGISTER_COMPONENT(BackgroundSky, Component, _config);

void BackgroundSky::SnapToAppearance(bool isDay) {
  SetColors(_config->GetTopColors(isDay).back(), _config->GetBottomColors(isDay).back());
}

void BackgroundSky::Animate(bool toDay, float duration) {
  // A chain still under way would go on setting its own colours.
  Tween::CancelAll(this);
  // The first colour stands for where the sky is now.
  BlendOn(toDay, 1, duration / static_cast<float>(_config->nightToDayTopColors.size()));
}

void BackgroundSky::BlendOn(bool toDay, int index, float stepSeconds) {
  if (index >= Count(_config->GetTopColors(toDay))) return;
  // Copies the starting colours, because `SetColors` overwrites the members on each update.
  const auto blend = [this, toDay, index, top = _top, bottom = _bottom](float t) {
    SetColors(Lerp(top, _config->GetTopColors(toDay)[index], t),
              Lerp(bottom, _config->GetBottomColors(toDay)[index], t));
  };
  Tween::Value(this, 0, 1, stepSeconds).OnUpdate(this, blend).OnComplete(this, [=, this] {
    BlendOn(toDay, index + 1, stepSeconds);
  });
}

void BackgroundSky::SetColors(Color top, Color bottom) {
  _top = top;
  _bottom = bottom;
  Material& material = *GetComponent<Renderer>()->GetMaterial();
  material.SetColor("_TopColor", top);
  material.SetColor("_BottomColor", bottom);
}

}  // namespace game
