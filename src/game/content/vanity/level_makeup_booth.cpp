/*
 * Gives a character who is dropped on the seat a random makeover behind a curtain. The drop blocks
 * clicks, shuts the curtain and starts a timer as long as the closing sound; when it fires, the
 * skins are swapped, the curtain opens and clicks are let through again. RandomizeSkins draws one
 * value for each category in the constructor's table and tints those that can be coloured.
 */
#include "game/content/vanity/level_makeup_booth.h"

#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/skeleton/track_entry.h"
#include "framework/sound/sound_manager.h"
#include "framework/utils/timers.h"
#include "game/avatars/avatar_spine_skins_manager.h"
#include "game/avatars/category_type.h"
#include "game/avatars/maker/avatar_maker_color.h"
#include "game/core/utils/vanish_effect.h"
#include "game/level/areas/rest/level_sit_area.h"
#include "game/level/characters/level_character.h"
#include "game/level/manager/level_manager.h"

namespace game {

REGISTER_COMPONENT(LevelMakeupBooth, Component, _sitArea, _clickBlocker, _smokeShapeRenderer, _skeletonAnimation,
                   _openSoundName, _closeSoundName, _skinColors, _colorsByCategoryType);

namespace {

constexpr int kSmokeParticles = 300;

}  // namespace

LevelMakeupBooth::LevelMakeupBooth() {
  // Each value is the part of a skin name after the slash; RandomizeSkins puts the category in
  // front. The mouth has a single value, so its skin is the same each time and only its colours
  // can vary.
  _valuesByCategoryType[CategoryType::Mouth] = {"53_Color"};
  _valuesByCategoryType[CategoryType::Face_Cheeks] = {"25_Color", "26", "27", "28", "29"};
  _valuesByCategoryType[CategoryType::Face_Complexion] = {"24_Color", "27", "28", "29", "30"};
  _valuesByCategoryType[CategoryType::Eyebrows] = {"28_Color", "29_Color", "30_Color", "31_Color"};
}

void LevelMakeupBooth::OnCreate() {
  _sitArea->OnCharacterEndDropAction.Add(this, [this](LevelCharacterRestAreaBase& area, LevelCharacter& character) {
    OnCharacterEndDrop(area, character);
  });
}

void LevelMakeupBooth::OnCharacterEndDrop(LevelCharacterRestAreaBase&, LevelCharacter& character) {
  // One who was seated here when the level loaded keeps the face it has.
  if (!LevelManager::IsManagerPostInit()) {
    // No timer is started on this path, so the blocker has to be switched off here.
    _clickBlocker->SetActive(false);
    return;
  }
  _clickBlocker->SetActive(true);
  PlayCurtain("close", "closed_idle");
  const float closedSeconds = PlaySound(false);
  // Without a closing sound the delay is 0. The character is held as a Ref because it may be gone
  // by then; the curtain opens and the blocker goes away either way.
  Utils::SetTimer(*this, closedSeconds, [this, character = Ref(&character)] {
    if (character) RandomizeSkins(*character);
    PlayCurtain("open", "open_idle");
    WenzoUtils::PlayVanishEffect(*_smokeShapeRenderer, {.color = Color::White(), .numberOfParticles = kSmokeParticles});
    _clickBlocker->SetActive(false);
    PlaySound(true);
  });
}

void LevelMakeupBooth::PlayCurtain(std::string_view animation, std::string_view idle) {
  const Shared<TrackEntry> entry = _skeletonAnimation->SetAnimation(0, animation);
  // No blending: the curtain cuts straight to the new animation.
  entry->SetMixDuration(0);
  // The name is copied into a string because the callback runs after this call has returned, when
  // the view's text might no longer exist.
  entry->OnComplete.Add(this, [this, idle = std::string(idle)] { _skeletonAnimation->SetAnimation(0, idle); });
}

float LevelMakeupBooth::PlaySound(bool open) const {
  const std::string& name = open ? _openSoundName : _closeSoundName;
  if (name.empty()) return 0;
  SoundManager::instance->Play(name);
  // Returned at once, while the clip is still playing, so the caller can time its next step by it.
  return SoundManager::instance->GetSoundLength(name);
}

void LevelMakeupBooth::RandomizeSkins(LevelCharacter& character) {
  AvatarSpineSkinsManager& skins = character.GetMyAvatarSpineSkinsManager();
  for (const auto& [category, values] : _valuesByCategoryType) {
    std::string value = values.at(Random::Range(0, Count(values)));
    // Trailing '-' and 'p' characters are dropped from a value that contains "-p": "12-p" would
    // become "12".
    if (value.find("-p") != std::string::npos) {
      while (!value.empty() && (value.back() == '-' || value.back() == 'p')) value.pop_back();
    }
    const std::string skinName = fmt::format("{}/{}", category, value);
    skins.AddSkin(category, skinName);
    if (!AvatarSpineMaterialsManager::IsColorable(skinName)) continue;
    const Shared<AvatarMakerColorsList> palette =
        category == CategoryType::Skin ? _skinColors : _colorsByCategoryType.At(GetParentCategory(category));
    // Both colours come from one palette entry, so a pair is not mixed from two entries.
    const AvatarMakerColor& color = palette->AvatarMakerColors.at(Random::Range(0, Count(palette->AvatarMakerColors)));
    skins.ColorSkin(category, color.FirstColor, color.SecondColor);
  }
}

}  // namespace game
