#pragma once

#include "game/animations/level_ca_item_handler_base.h"

namespace engine {
class BoneFollower;
class Renderer;
class Skin;
}  // namespace engine

namespace game {

/// An item that its holder's skeleton draws while one of its entries plays.
class LevelCAHidingItemHandlerBase : public LevelCAItemHandlerBase {
  ENGINE_TYPE(LevelCAHidingItemHandlerBase);

 public:
  void OnAnimationBegin(ICATarget& target, const LevelCAConfig& config) override;
  void OnAnimationEnd(ICATarget& target) override;

 protected:
  void OnCreate() override;
  /// At each entry's beginning, also when it follows another of this handler. `hand` holds the item during the entry.
  virtual void HandOver(LevelCharacter& holder, CharacterHandType hand) = 0;
  virtual void TakeBack(LevelCharacter& holder) = 0;

  /// A hidden item cannot be touched either.
  void SetItemShown(bool isShown);
  static void RefreshLight(LevelCharacter& holder);
  /// The character whose entry is playing, if any.
  const Ref<LevelCharacter>& GetHolder() const { return _holder; }

 private:
  std::vector<Ref<Renderer>> _renderers;
  Ref<LevelCharacter> _holder;
};

/// The item's art is part of the animation itself.
class LevelCAItemSpineNoSkinHandlerBase : public LevelCAHidingItemHandlerBase {
  ENGINE_TYPE(LevelCAItemSpineNoSkinHandlerBase);

 private:
  void HandOver(LevelCharacter& holder, CharacterHandType hand) override;
  void TakeBack(LevelCharacter&) override { SetItemShown(true); }
};

/// The item's art is a skin, which the holder wears meanwhile. A skin that draws the item at one hand's `Tip_*` is
/// worn mirrored while the item is in the other hand, so that the hand that holds it shows it.
class LevelCAItemWithSkinHandlerBase : public LevelCAHidingItemHandlerBase {
  ENGINE_TYPE(LevelCAItemWithSkinHandlerBase);

 public:
  virtual std::string GetSkinName() const = 0;
  /// Takes the skin off its wearer before the entry ends, and shows the item in the hand again.
  void RemoveSkinAndShowItem();

 protected:
  /// The bone that the item hangs on while the skin is worn. Empty leaves it in the hand.
  virtual std::string GetBoneName() const { return {}; }
  virtual void OnSkinAdded() { SetItemShown(false); }
  virtual void OnSkinRemoved() { SetItemShown(true); }

 private:
  void HandOver(LevelCharacter& holder, CharacterHandType hand) override;
  void TakeBack(LevelCharacter& holder) override;
  void ReturnFromBone(LevelCharacter& holder);
  /// The skin itself, or its mirror image if it draws the item at the other hand.
  Shared<const Skin> GetSkinFor(LevelCharacter& holder, CharacterHandType hand);

  Shared<const Skin> _skin;
  Shared<const Skin> _mirroredSkin;
  Shared<const Skin> _wornSkin;
  bool _isSkinOn = false;
  Ref<BoneFollower> _boneFollower;
};

}  // namespace game
