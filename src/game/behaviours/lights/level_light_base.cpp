/*
 * Applies _isOn to the parts that lamps have in common. The methods read the flag and never change
 * it, so a subclass sets it first, then calls SyncObjectsAndSources, SyncSprite if it has sprites,
 * and PlaySound for a real switch.
 */
#include "game/behaviours/lights/level_light_base.h"

#include "engine/core/strings.h"
#include "engine/render/sprite_renderer.h"
#include "game/behaviours/toggles/toggling.h"
#include "game/core/light/light_source.h"
#include "game/core/light/lit_sprite_renderer.h"
#include "game/core/shapes/c_shape.h"
#include "game/core/sound/game_sound_player.h"
#include "game/core/sound/play_sound.h"
#include "game/core/utils/activation.h"
#include "game/core/utils/hierarchy_log.h"

namespace game {

REGISTER_COMPONENT(LevelLightBase, Component, _isOn, _lightOnObjects, _lightOffObjects, _onSprite, _offSprite,
                   _spriteRenderer, _soundPlayer, _onSoundName, _offSoundName);

void LevelLightBase::PlaySound() { PlaySoundThrough(_soundPlayer, Trim(_isOn ? _onSoundName : _offSoundName)); }

std::vector<Ref<LightSource>> LevelLightBase::GetLightSources() const {
  // Inactive children count too, since a light source may sit under an object that is switched off
  // at the moment.
  return GetComponentsInChildren<LightSource>(Include::Inactive);
}

void LevelLightBase::SyncObjectsAndSources() {
  SetAllActive(_lightOnObjects, _isOn);
  SetAllActive(_lightOffObjects, !_isOn);
  for (const Ref<LightSource>& source : GetLightSources()) source->SetEnabled(_isOn);
}

bool LevelLightBase::SyncSprite() {
  // Looked up once and kept, so later calls and subclasses use the same renderer.
  if (!_spriteRenderer) _spriteRenderer = GetComponent<SpriteRenderer>();
  if (!_spriteRenderer) return Complain("Both sprites are assigned, but there is no SpriteRenderer!");
  _spriteRenderer->SetSprite(_isOn ? _onSprite : _offSprite);

  if (!HasComponent<CShape>()) return Complain("Can't find CShape!");
  // Follows the sprite change, so that the touch shape is rebuilt for the new sprite.
  RefreshSpriteShape(GetObject());

  const auto lit = _spriteRenderer->GetComponent<LitSpriteRenderer>();
  // By now the sprite and shape have already changed, so a false result does not mean that the
  // lamp looks as before.
  if (!lit) return Complain(GetName() + " _litSpriteRenderer is null!");
  lit->SetEnabled(!_isOn);
  return true;
}

bool LevelLightBase::Complain(std::string_view problem) {
  WenzoUtils::LogErrorWithInfo(problem, this);
  // The constant result lets a check log its problem and fail in a single return.
  return false;
}

}  // namespace game
