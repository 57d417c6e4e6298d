#pragma once

#include "game/level/characters/character_hand_type.h"
#include "game/level/characters/clothing/clothing_type.h"
#include "game/level/characters/level_character_area.h"

namespace engine {
class BoneFollower;
}

namespace game {

class LevelSitArea;
class LevelSleepArea;
struct Garment;

/// How an item goes onto a character's bone.
struct BonePlacement {
  /// At once, in place of a short slide.
  bool snap = false;
  bool followRotation = true;
  bool followScale = true;
  /// Without events the item and the character do not learn of each other, and it is not saved as held.
  bool callEvents = true;
  /// The point of the item's sprite that lies on the bone, each coordinate from 0 to 1.
  std::optional<Vector2> pivot = {};
};

/// What a character holds, uses, eats and rests on. It saves nothing itself: held items name their holder.
class LevelCharacterInteractionHandler {
 public:
  using Area = LevelCharacterArea;
  ENGINE_NESTED_ENUM(AreaType, None, LeftHand, RightHand, Mouth, Sit, Head, Middle);

  Event<LevelCharacterRestAreaBase&> OnBeginDropOnRestAreaAction;
  Event<LevelCharacterRestAreaBase&> OnEndDropOnRestAreaAction;
  Event<LevelItem&> OnPutItemInBoneAction;

  explicit LevelCharacterInteractionHandler(LevelCharacter& character);

  // The body

  Area& GetAreaByType(AreaType type);
  Area& GetHeadArea() { return _headArea; }
  Area& GetBehaviorItemInteractionArea() { return _behaviorItemInteractionArea; }
  /// Where a worn piece can be pulled off. Null for all but hats and glasses.
  Area* TryGetClothingPickUpArea(ClothingType type) { return _clothingPickUpAreas.Find(type); }

  // Holding

  /// Into the nearer of the free hands that it touches.
  bool TryPutInHand(LevelItem& item);
  void PutInHand(LevelItem& item, CharacterHandType hand, const BonePlacement& placement = {});
  /// The new follower is stored in `slot` before anybody is told.
  void PutInBone(LevelItem& item, std::string_view boneName, ItemOnCharacterType type, Ref<BoneFollower>& slot,
                 const BonePlacement& placement = {});
  /// Hangs the target under a new object that stays on the bone.
  BoneFollower& FollowBone(SceneObject& target, std::string_view boneName, bool followRotation, bool followScale);
  /// What it held falls from where it is.
  void FreeHand(CharacterHandType hand);
  void FreeHands();
  // These are null for an empty hand.
  Ref<LevelItem> TryGetHandItem(CharacterHandType hand) const;
  Ref<BoneFollower> GetHandBoneFollower(ItemOnCharacterType type) const;

  // The behaviour item: one that is used in place, such as a guitar or a broom. It enters and removes itself.

  Ref<LevelItem> GetCurrentBehaviorItem() const { return _currentBehaviorItem; }
  void SetCurrentBehaviorItem(Ref<LevelItem> item, bool requireStanding = false);
  bool HasStandingBehaviorItem() const { return _currentBehaviorItem && _behaviorItemRequiresStanding; }
  void ReleaseCurrentBehaviorItemIfExists();

  // Resting

  /// From the moment that it starts to sit or lie down.
  Ref<LevelCharacterRestAreaBase> GetCurrentRestArea() const { return _currentRestArea; }
  bool IsSitting() const;
  bool IsSleeping() const;
  bool TrySitOn(LevelSitArea& area);
  bool TrySleepOn(LevelSleepArea& area);
  void SitOn(LevelSitArea& area, bool snap);
  /// Does nothing when every place is taken.
  void SleepOn(LevelSleepArea& area, bool snap);
  void ReleaseCurrentRestAreaIfExists();

  // Eating, drinking and dressing. Each is refused unless the item touches the right part of the body.

  /// Calls back when the food starts for the mouth, and destroys it when it has arrived.
  bool TryEat(LevelItem& food, Callback<> onBeginEating = {});
  /// Calls back with the seconds that the sip takes, when the drink starts to tilt. It stays in the left hand.
  bool TryDrink(LevelItem& drink, Callback<float> onBeginEmptying = {});
  /// Puts on the garment that the item stands for. The caller then removes the item.
  bool TryPutClothing(LevelItem& item, const Garment& garment);

 private:
  struct Hand {
    std::string_view boneName;
    Area area;
    Ref<BoneFollower> follower = {};
  };
  /// How to sit or lie.
  struct Repose {
    SceneObject& place;
    Vector2 offset;
    std::string_view settleAnimation;
    std::string_view idleAnimation;
  };

  /// Null, and logged, for what is no hand.
  Hand* FindHand(CharacterHandType type);
  bool CanHold(LevelItem& item) const;
  void FaceWithCharacter(LevelItem& item) const;
  Vector2 GetDefaultPositionInHand(LevelItem& item) const;

  bool CanRestOn(LevelCharacterRestAreaBase& area);
  void BeginRest(LevelCharacterRestAreaBase& area);
  void Settle(LevelCharacterRestAreaBase& area, const Repose& repose, bool snap);
  void EndSettling(LevelCharacterRestAreaBase& area, SceneObject& place);

  bool CanTakeInMouth(LevelItem& item);
  void RaiseToMouth(LevelItem& item, std::string_view animation);
  void MoveIntoMouth(LevelItem& food);

  LevelCharacter& _character;
  Hand _leftHand;
  Hand _rightHand;
  Area _mouthArea;
  Area _headArea;
  Area _sitArea;
  Area _behaviorItemInteractionArea;
  OrderedMap<ClothingType, std::vector<Area>> _clothingAreas;
  OrderedMap<ClothingType, Area> _clothingPickUpAreas;

  Ref<LevelCharacterRestAreaBase> _currentRestArea;
  Ref<LevelItem> _currentBehaviorItem;
  bool _behaviorItemRequiresStanding = false;
};

}  // namespace game
