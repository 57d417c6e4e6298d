/*
 * Brings a configured character to a point and hands it something to carry. A call first settles
 * whether a character already in view should merely answer; otherwise the character is moved or
 * spawned, then flipped as configured, given its item and at last put into its arrival animation.
 * Items are spawned from prefabs at each call. A configured plate goes into the hand, with the
 * dish parented to it.
 */
#include "game/level/population/level_character_caller.h"

#include "engine/render/renderer.h"
#include "game/core/utils/hierarchy_log.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/characters/level_character.h"
#include "game/level/characters/level_character_utils.h"
#include "game/level/level_utils.h"

namespace game {
namespace {

void ServeOn(PDPrefab& plate, PDPrefab& dish) {
  const auto item = dish.GetComponent<LevelItem>();
  const auto area = plate.GetObject().GetComponentInChildren<LevelDropArea>();
  if (!item || !area) return;
  // Parenting comes before the zero offset, which is local: set earlier, it would be measured from
  // the former parent.
  item->GetObject().SetParent(area->GetObject());
  item->GetObject().SetLocalPosition3D({});
  item->AssignCurrentDropAreaifExists();
}

}  // namespace

REGISTER_TYPE(LevelCharacterCallerConfig, DataAsset, id, shouldCallOnlyIfOutOfCameraView, animationNameOnInCameraView,
              animationOnArrivalName, animationOnArrivalLoop, shouldholdItemInRightHand, isCharacterFlipped,
              itemInHandPivot, plateToUsePrefab, prefabsToHoldInHand);
REGISTER_COMPONENT(LevelCharacterCaller, Component, _config, _callPoint, CallCharacter);

void LevelCharacterCaller::CallCharacter() {
  const Ref<LevelCharacter> present = LevelUtils::FindCharacter(_config->id);
  // Without the flag a visible character is fetched as well; with it, one out of view still is.
  if (present && _config->shouldCallOnlyIfOutOfCameraView && present->GetMyRenderer()->IsVisible()) {
    const std::string& answer = _config->animationNameOnInCameraView;
    if (!answer.empty()) present->GetAnimator().PlayAnimationAndReturnToProperIdle(answer);
    return;
  }

  const Ref<LevelCharacter> character = BringToCallPoint(present);
  if (!character) return;
  character->SetFlipped(_config->isCharacterFlipped);
  WenzoUtils::PlayVanishEffect(*character);
  GiveItem(*character);
  // With no name, the character keeps whatever animation it has by now, and `PDAnimationName` is
  // left alone.
  if (_config->animationOnArrivalName.empty()) return;
  character->GetAnimator().SetAnimation(_config->animationOnArrivalName, _config->animationOnArrivalLoop);
  character->PDAnimationName = _config->animationOnArrivalName;
}

Ref<LevelCharacter> LevelCharacterCaller::BringToCallPoint(Ref<LevelCharacter> character) const {
  const Vector2 position = _callPoint ? _callPoint->GetPosition() : GetObject().GetPosition();
  // Only an absent character is spawned; one that was found is moved, so the call adds no double.
  if (!character) return LevelUtils::SpawnCharacter(_config->id, position);
  // Freed first, so that position and rotation are not set while it still hangs on a seat or
  // another parent.
  character->DetachFromParentIfExists();
  character->GetObject().SetPosition3D({position, 0});
  // It may have been sitting, lying or afloat.
  character->GetObject().SetRotation(0);
  character->ReturnToIdleAnimation();
  return character;
}

void LevelCharacterCaller::GiveItem(LevelCharacter& character) {
  if (_config->prefabsToHoldInHand.empty()) return;
  const PDPrefabReference& gift = Random::Pick(_config->prefabsToHoldInHand);
  const auto hand = _config->shouldholdItemInRightHand ? CharacterHandType::RightHand : CharacterHandType::LeftHand;
  if (!_config->plateToUsePrefab.IsValid()) {
    PutInHand(character, gift.Spawn(), hand);
    return;
  }
  const Ref<PDPrefab> plate = _config->plateToUsePrefab.Spawn();
  // Only the plate is put in the hand. The dish follows it as a child of the plate's drop area.
  PutInHand(character, plate, hand);
  const Ref<PDPrefab> dish = gift.Spawn();
  if (plate && dish) ServeOn(*plate, *dish);
}

void LevelCharacterCaller::PutInHand(LevelCharacter& character, Ref<PDPrefab> instance,
                                     CharacterHandType preferredHand) {
  if (!instance) {
    WenzoUtils::LogErrorWithInfo("instance is null! [" + WenzoUtils::CreateHierarchyLog(GetObject()), this);
    return;
  }
  const auto item = instance->GetComponent<LevelItem>();
  if (!item) {
    WenzoUtils::LogErrorWithInfo(
        "No levelItem found on instance[" + WenzoUtils::CreateHierarchyLog(instance->GetObject()), instance);
    return;
  }
  LevelCharacterInteractionHandler& hands = character.GetInteractionHandler();
  CharacterHandType hand = preferredHand;
  if (hand == CharacterHandType::None) {
    hand =
        hands.TryGetHandItem(CharacterHandType::LeftHand) ? CharacterHandType::RightHand : CharacterHandType::LeftHand;
  }
  // Whatever the hand held before makes way for the new item.
  hands.FreeHand(hand);
  hands.PutInHand(*item, hand, {.snap = true, .pivot = _config->itemInHandPivot});
}

}  // namespace game
