#pragma once

#include "game/animations/handlers/ca_entries.h"
#include "game/animations/level_ca_item_handler_base.h"

namespace game {

/// What sets one held item's handler apart from the next.
struct HeldItemTraits {
  std::string_view folder;
  /// The hand that the item moves to when an entry begins. `None` leaves it where it is.
  CharacterHandType hand = CharacterHandType::None;
  /// Where the first entry differs from the rest.
  std::optional<CharacterHandType> firstEntryHand{};
  /// The hand that it moves to as soon as it is taken.
  CharacterHandType handWhenAdded = CharacterHandType::None;
  std::string_view lockedAnimation{};
  /// The menu's button shows the folder's picture, and never the item.
  bool isThumbFromFolder = false;
  std::vector<LevelCAConfig> entries{};
};

/// Makes any of the item handler bases behave as its traits say.
template <std::derived_from<LevelCAItemHandlerBase> Base = LevelCAItemHandlerBase>
class HeldItemHandler : public Base {
 public:
  LevelCAConfigs GetAnimations() override { return _animations; }
  std::string GetFolderName() const override { return std::string(_traits.folder); }
  std::string GetLockedAnimationName() const override { return std::string(_traits.lockedAnimation); }

  Shared<Sprite> TryOverrideMainThumb() const override {
    return _traits.isThumbFromFolder ? nullptr : Base::TryOverrideMainThumb();
  }
  CharacterHandType GetHandForEntry(int configIndex) const override {
    if (_traits.handWhenAdded != CharacterHandType::None) return _traits.handWhenAdded;
    return configIndex == 0 ? _traits.firstEntryHand.value_or(_traits.hand) : _traits.hand;
  }

  void OnAddedToTarget(ICATarget& target) override {
    Base::OnAddedToTarget(target);
    MoveToHand(target, _traits.handWhenAdded);
  }
  void OnAnimationBegin(ICATarget& target, const LevelCAConfig& config) override {
    Base::OnAnimationBegin(target, config);
    MoveToHand(target, GetHandForEntry(config.index));
  }

 protected:
  explicit HeldItemHandler(HeldItemTraits traits)
      : _traits(std::move(traits)), _animations(CAEntries::Share(_traits.entries)) {}

 private:
  void MoveToHand(ICATarget& target, CharacterHandType hand) {
    const Ref<LevelCharacter> character = Base::AsCharacter(target);
    if (character && hand != CharacterHandType::None) Base::EnsureHand(*character, hand);
  }

  HeldItemTraits _traits;
  LevelCAConfigs _animations;
};

}  // namespace game
