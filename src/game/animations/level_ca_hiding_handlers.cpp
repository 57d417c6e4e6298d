/*
 * Hides a held item while its holder's animation shows it instead, and brings it back afterwards.
 * The beginning of an entry records the holder and calls HandOver; the end calls TakeBack and
 * forgets the holder. No end comes between two entries of the same handler, so HandOver can run
 * several times before one TakeBack and must bear repetition. The skin variant keeps the skin it
 * put on, and the bone follower if there is one, as the state that TakeBack undoes.
 */
#include "game/animations/level_ca_hiding_handlers.h"

#include "engine/skeleton/bone_follower.h"
#include "engine/skeleton/rig.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "game/avatars/avatar_spine_skins_manager.h"
#include "game/core/light/lit_spine.h"
#include "game/core/utils/objects.h"
#include "game/level/characters/level_character.h"

namespace game {

REGISTER_COMPONENT(LevelCAHidingItemHandlerBase, LevelCAItemHandlerBase);
REGISTER_COMPONENT(LevelCAItemSpineNoSkinHandlerBase, LevelCAHidingItemHandlerBase);
REGISTER_COMPONENT(LevelCAItemWithSkinHandlerBase, LevelCAHidingItemHandlerBase);

void LevelCAHidingItemHandlerBase::OnCreate() {
  LevelCAItemHandlerBase::OnCreate();
  // Collected once, so a renderer that joins the item's children later is not switched by
  // SetItemShown.
  _renderers = GetComponentsInChildren<Renderer>();
}

void LevelCAHidingItemHandlerBase::OnAnimationBegin(ICATarget& target, const LevelCAConfig& config) {
  LevelCAItemHandlerBase::OnAnimationBegin(target, config);
  if (const Ref<LevelCharacter> character = AsCharacter(target)) {
    // Set before HandOver, so that RemoveSkinAndShowItem can already find the wearer from within
    // it.
    _holder = character;
    // The entry's own hand, which the item moves to once this has run, or else the one that holds it now.
    CharacterHandType hand = GetHandForEntry(config.index);
    if (hand == CharacterHandType::None) hand = GetCharacterHandType(GetLevelItem().GetMyItemOnCharacterType());
    HandOver(*character, hand);
  }
}

void LevelCAHidingItemHandlerBase::OnAnimationEnd(ICATarget& target) {
  LevelCAItemHandlerBase::OnAnimationEnd(target);
  const Ref<LevelCharacter> character = AsCharacter(target);
  if (!character) return;
  // An end for a character other than the recorded one changes nothing: the recorded holder stays,
  // with whatever was handed over to it.
  if (character != _holder) return Log::Error("CA {} Something went wrong!", GetName());
  TakeBack(*character);
  _holder = nullptr;
}

void LevelCAHidingItemHandlerBase::SetItemShown(bool isShown) {
  GetLevelItem().SetEnabled(isShown);
  for (const Ref<Renderer>& renderer : _renderers) {
    // The list outlives its renderers, so one that has been destroyed since OnCreate is passed
    // over.
    if (renderer) renderer->SetEnabled(isShown);
  }
}

void LevelCAHidingItemHandlerBase::RefreshLight(LevelCharacter& holder) {
  if (const auto light = holder.GetMySkeletonAnimation().GetComponent<LitSpine>()) light->RefreshAppearance();
}

void LevelCAItemSpineNoSkinHandlerBase::HandOver(LevelCharacter& holder, CharacterHandType) {
  RefreshLight(holder);
  SetItemShown(false);
}

void LevelCAItemWithSkinHandlerBase::HandOver(LevelCharacter& holder, CharacterHandType hand) {
  if (_isSkinOn) return;
  AvatarSpineSkinsManager& skins = holder.GetMyAvatarSpineSkinsManager();
  // The skin is looked up at the first entry and kept. A failed lookup is not remembered, so the
  // next entry tries again, and meanwhile the item stays visible in the hand.
  if (!_skin) _skin = skins.TryGetSkin(GetSkinName());
  if (!_skin) return Log::Error("CA {} Skin is null for skinName[{}]", GetName(), GetSkinName());

  // Kept apart from _skin because it may be the mirror image, and TakeBack has to remove the very
  // skin that was added here.
  _wornSkin = GetSkinFor(holder, hand);
  skins.AddSkinImplement(*_wornSkin);
  RefreshLight(holder);
  if (const std::string bone = GetBoneName(); !bone.empty()) {
    GetLevelItem().DetachFromParentIfExists(false);
    holder.GetInteractionHandler().PutInBone(GetLevelItem(), bone, ItemOnCharacterType::Other, _boneFollower,
                                             {.snap = true});
  }
  _isSkinOn = true;
  OnSkinAdded();
}

void LevelCAItemWithSkinHandlerBase::TakeBack(LevelCharacter& holder) {
  if (!_isSkinOn) return;
  holder.GetMyAvatarSpineSkinsManager().RemoveSkinImplement(*std::exchange(_wornSkin, nullptr), false);
  // The item goes back to the hand before OnSkinRemoved, which by default makes it visible.
  if (_boneFollower) ReturnFromBone(holder);
  _isSkinOn = false;
  OnSkinRemoved();
}

void LevelCAItemWithSkinHandlerBase::RemoveSkinAndShowItem() {
  // This clears _isSkinOn but not the holder, so the entry's own end still finds its character and
  // its TakeBack then does nothing.
  if (const Ref<LevelCharacter> holder = GetHolder()) TakeBack(*holder);
}

Shared<const Skin> LevelCAItemWithSkinHandlerBase::GetSkinFor(LevelCharacter& holder, CharacterHandType hand) {
  const Shared<const Rig> rig = holder.GetMySkeletonAnimation().GetRig();
  const std::optional<int> right = rig ? rig->FindSlot("Tip_R") : std::nullopt;
  const std::optional<int> left = rig ? rig->FindSlot("Tip_L") : std::nullopt;
  // Without both slots, or without a known hand, there is no side to compare, so the skin is worn
  // as it is.
  if (!left || !right || hand == CharacterHandType::None) return _skin;
  const auto isAt = [&](int slot) {
    return std::ranges::any_of(_skin->GetAttachments(),
                               [&](const auto& attachment) { return attachment->slot == slot; });
  };
  // A skin with attachments at both tips, or at neither, belongs to no side and is not mirrored.
  // One that draws at Tip_R alone is mirrored for the left hand and kept for the right.
  const bool isForRight = isAt(*right) && !isAt(*left);
  const bool isForLeft = isAt(*left) && !isAt(*right);
  const bool isOtherHand = hand == CharacterHandType::RightHand ? isForLeft : isForRight;
  if (!isOtherHand) return _skin;
  if (!_mirroredSkin) _mirroredSkin = rig->MakeMirroredSkin(*_skin);
  return _mirroredSkin;
}

void LevelCAItemWithSkinHandlerBase::ReturnFromBone(LevelCharacter& holder) {
  SceneObject& follower = std::exchange(_boneFollower, nullptr)->GetObject();
  // An item that has left the follower in the meantime stays where it is, and just the follower is
  // destroyed. Otherwise the item has to be moved out before that, and it comes back to the right
  // hand whichever hand held it earlier.
  if (GetObject().IsChildOf(follower)) {
    GetObject().SetParent(nullptr);
    GetObject().SetRotation(0);
    GetObject().SetLocalScale(1);
    holder.GetInteractionHandler().PutInHand(GetLevelItem(), CharacterHandType::RightHand, {.snap = true});
  }
  WenzoUtils::DestroyGeneric(follower);
}

}  // namespace game
