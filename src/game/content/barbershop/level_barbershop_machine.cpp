/*
 * Runs a machine that restyles the character in its chair. Init loads the styles, readies the
 * tablet and builds the machine's skin, after which the chair's two events keep _currentCharacter
 * and the middle button up to date. A press starts the working animation and a timer: the timer
 * applies the style through SetHair, and the animation's end makes the machine ready again.
 * Picking the character up cancels the timer but leaves the animation to run out.
 */
#include "game/content/barbershop/level_barbershop_machine.h"

#include "engine/core/strings.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/skeleton/skin.h"
#include "engine/skeleton/track_entry.h"
#include "framework/sound/sound_manager.h"
#include "framework/utils/stored_data.h"
#include "framework/utils/timers.h"
#include "game/avatars/avatar_spine_skins_manager.h"
#include "game/avatars/category_type.h"
#include "game/content/barbershop/level_barbershop_machine_tablet.h"
#include "game/core/light/lit_spine.h"
#include "game/core/sound/game_sound_player.h"
#include "game/core/utils/color_utils.h"
#include "game/core/utils/skin_names.h"
#include "game/level/areas/rest/level_sit_area.h"
#include "game/level/characters/level_character.h"

namespace game {

REGISTER_COMPONENT(LevelBarbershopMachine, Component, _skinId, _soundPlayer, _dataTextAsset, _tablet, _sitArea,
                   _skeletonAnimation, OnGoButtonClick);

namespace {

Color ColorOrWhite(std::string_view hex) { return ColorUtils::TryGetColorFromHex(hex).value_or(Color::White()); }

}  // namespace

void LevelBarbershopMachine::OnCreate() {
  Init();
  _sitArea->OnCharacterEndDropAction.Add(this,
                                         [this](auto& area, auto& character) { OnCharacterEndDrop(area, character); });
  _sitArea->OnCharacterPickUpAction.Add(this,
                                        [this](auto& area, auto& character) { OnCharacterPickUp(area, character); });
}

void LevelBarbershopMachine::Init() {
  // Text that cannot be loaded gives an empty list. GetHairData then refuses every index, and the
  // button starts nothing.
  _data = Utils::TryLoadSerializableClassFromString<LevelBarbershopMachineHairsData>(
              _dataTextAsset ? _dataTextAsset->text : "")
              .value_or(LevelBarbershopMachineHairsData{});
  // Comes after the styles are loaded, so that the tablet can already ask this machine for them.
  _tablet->Init(*this);

  _skin = MakeShared<Skin>("LevelBarbershopMachine");
  // The parts are collected without a refresh and shown together by the one call after the last.
  // With a _skinId of 2, the right button's part is "R_Button_Off/2".
  AddSkin("MiddleButton_V/Off", false);
  AddSkin(fmt::format("R_Button_Off/{}", _skinId), false);
  AddSkin(fmt::format("L_Button_Off/{}", _skinId), false);
  AddSkin(fmt::format("Hair_Machine_Cup/{}", _skinId), false);
  RefreshSkeletonAnimation();

  Utils::ExecuteNextFrame(*this, [this] {
    if (const Ref<LitSpine> lit = _skeletonAnimation->GetComponent<LitSpine>()) lit->SetEnabled(true);
  });
}

void LevelBarbershopMachine::AddSkin(std::string_view skinName, bool refreshSpine) {
  const Shared<const Skin> skin = _skeletonAnimation->FindSkin(skinName);
  if (!skin) {
    Log::Error("Skin is null for skinName[{}]", skinName);
    return;
  }
  // Adds to the one combined skin that Init made and takes nothing out of it. A part that is not
  // found is logged above and leaves that skin as it was.
  _skin->Add(*skin);
  if (refreshSpine) RefreshSkeletonAnimation();
}

void LevelBarbershopMachine::RefreshSkeletonAnimation() { _skeletonAnimation->SetSkin(_skin); }

void LevelBarbershopMachine::SetGoButtonAppearance(bool interactable) {
  AddSkin(interactable ? "MiddleButton_V/On" : "MiddleButton_V/Off", true);
}

const LevelBarbershopMachineHairsData::Hair* LevelBarbershopMachine::GetHairData(int index) const {
  // With three styles, 0 to 2 pass, and -1 and 3 do not. The pointer leads into _data, which is
  // set in Init alone, so it stays good from then on.
  if (index < 0 || index >= GetHairsCout()) {
    Log::Error("Index out of range index[{}] ArrayLength[{}]", index, GetHairsCout());
    return nullptr;
  }
  return &_data.hairs[index];
}

void LevelBarbershopMachine::SetHair(int index, AvatarSpineSkinsManager& skinsManager, bool isMaksed,
                                     bool saveData) const {
  const LevelBarbershopMachineHairsData::Hair* hair = GetHairData(index);
  if (!hair) return;
  // A style with no skins is a bald head: both parts of the old hair go.
  if (hair->skins.empty()) {
    skinsManager.RemoveSkin(CategoryType::Hair_Front);
    skinsManager.RemoveSkin(CategoryType::Hair_Back);
  } else {
    // With a colorTop, the first colour is the top's and the second the bottom's. Without one,
    // `color` serves as both, so the hair has a single tone. A text that does not parse as a
    // colour becomes white.
    const bool isTwoTone = !Trim(hair->colorTop).empty();
    const Color colorA = ColorOrWhite(isTwoTone ? hair->colorTop : hair->color);
    const Color colorB = ColorOrWhite(isTwoTone ? hair->colorBottom : hair->color);
    bool hasFront = false;
    bool hasBack = false;
    for (const std::string& skinName : hair->skins) {
      const std::optional<CategoryType> category = WenzoUtils::TryGetCategoryTypeFromSkinName(skinName);
      // A name without a known category is passed over, and does not count as a front or a back
      // below.
      if (!category) continue;
      skinsManager.AddSkin(*category, skinName);
      skinsManager.ColorSkin(*category, colorA, colorB);
      hasFront |= *category == CategoryType::Hair_Front;
      hasBack |= *category == CategoryType::Hair_Back;
    }
    // A style of one part takes away the other part of the old one.
    if (!hasFront) skinsManager.RemoveSkin(CategoryType::Hair_Front);
    if (!hasBack) skinsManager.RemoveSkin(CategoryType::Hair_Back);
  }
  if (isMaksed) skinsManager.SetMaskedInLevel(true, true);
  if (const Ref<LitSpine> lit = skinsManager.GetComponent<LitSpine>()) lit->RefreshAppearance();
  // Comes last, so that what is saved is the finished style with the old parts removed.
  if (saveData) skinsManager.SaveData();
}

void LevelBarbershopMachine::OnCharacterEndDrop(LevelCharacterRestAreaBase&, LevelCharacter& character) {
  _currentCharacter = character;
  SetGoButtonAppearance(true);
}

void LevelBarbershopMachine::OnCharacterPickUp(LevelCharacterRestAreaBase&, LevelCharacter&) {
  _currentCharacter = nullptr;
  // A character taken away before the delay is over keeps its old hair.
  _changeHair.Stop();
  SetGoButtonAppearance(false);
}

void LevelBarbershopMachine::OnGoButtonClick() {
  if (IsInProgress || !_currentCharacter) return;
  // A style that the list lacks is logged, and the machine stays idle rather than working for nothing.
  if (!GetHairData(_tablet->HairIndex)) return;
  IsInProgress = true;
  SetGoButtonAppearance(false);
  SoundManager::instance->Play("Hair_Machine_V_Z1B5L1_ok_button");
  _soundPlayer->Play("Hair_Machine_Z1B5L1-Hair_Machine_Cup-1-working");

  // Every size other than Big uses the child's animation.
  const bool isBig = _currentCharacter->GetMyCharacterSizeType() == CharacterSizeType::Big;
  const Shared<TrackEntry> entry = _skeletonAnimation->SetAnimation(0, isBig ? "working" : "working_child");
  // Starts in the animation's own pose, with no blend from the one before.
  entry->SetMixDuration(0);
  entry->OnComplete.Add(this, [this] { OnWorkingComplete(); });

  // The hair changes one second into the animation. The tablet's index is read when the timer
  // fires and not at the press, and SetHair checks it again.
  _changeHair = Utils::SetTimer(*this, CHANGE_HAIR_DELAY_SECONDS, [this] {
    if (_currentCharacter) SetHair(_tablet->HairIndex, _currentCharacter->GetMyAvatarSpineSkinsManager(), false, true);
  });
}

void LevelBarbershopMachine::OnWorkingComplete() {
  IsInProgress = false;
  // With the chair empty by now, the button stays off, as OnCharacterPickUp left it.
  if (_currentCharacter) SetGoButtonAppearance(true);
}

}  // namespace game
