// The body's areas, and holding. Resting and the mouth are in the files beside this one.
#include "game/level/characters/level_character_interaction_handler.h"

#include "engine/skeleton/bone_follower.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "framework/utils/logging.h"
#include "game/animations/ca_target.h"
#include "game/behaviours/wearables/level_item_in_character_bone_position_override.h"
#include "game/core/utils/objects.h"
#include "game/level/areas/rest/level_character_rest_area_base.h"
#include "game/level/characters/level_character.h"
#include "game/level/items/handlers/level_flippable_item_handler.h"
#include "game/level/items/handlers/level_item_orientation_handler.h"
#include "game/level/level_utils.h"

namespace game {

namespace {

constexpr std::string_view kLeftHandBone = "Hold_Point_L";
constexpr std::string_view kRightHandBone = "Hold_Point_R";
constexpr float kHandRadius = 0.1f;
constexpr float kSlideSeconds = 0.1f;
/// A long item is held this far above the ground.
constexpr float kGroundClearance = 0.1f;

/// Where a clothing item has to touch to be put on: over the middle of the part of the body that it covers. A pair
/// touches on either side, since there is nothing between the two.
struct ClothingSpot {
  ClothingType type;
  std::string_view bone;
  float radius;
  Vector2 offset = {};
};

// Rows of the same type add up, and touching one of them is enough: either hand will do for
// gloves. A type without a row cannot be put on through TryPutClothing. Offsets are measured from
// the bone, so the two circles for glasses lie 0.42 to each side of the head bone.
constexpr ClothingSpot kClothingSpots[] = {
    {ClothingType::Shirt, "Spine2", 0.1f},
    {ClothingType::Jacket, "Spine2", 0.1f},
    {ClothingType::BodyBags, "Spine2", 0.1f},
    {ClothingType::OnePiece, "Spine2", 0.1f},
    {ClothingType::Neck, "Spine2", 0.1f, {0, 0.45f}},
    {ClothingType::Pants, "Spine1", 0.3f, {0, -0.5f}},
    {ClothingType::Gloves, kLeftHandBone, 0.1f},
    {ClothingType::Gloves, kRightHandBone, 0.1f},
    {ClothingType::Hat, "Head", 0.5f, {0, 1.85f}},
    {ClothingType::Glasses, "Head", 0.1f, {-0.42f, 0.72f}},
    {ClothingType::Glasses, "Head", 0.1f, {0.42f, 0.72f}},
    {ClothingType::Shoes, "Leg_L2", 0.1f, {0, -0.32f}},
    {ClothingType::Shoes, "Leg_R2", 0.1f, {0, -0.32f}},
    {ClothingType::Socks, "Leg_L2", 0.1f, {0, -0.22f}},
    {ClothingType::Socks, "Leg_R2", 0.1f, {0, -0.22f}},
};

/// A follower whose item was taken lingers until the frame ends.
Ref<BoneFollower> InUse(Ref<BoneFollower> follower) {
  return follower && !follower->GetObject().IsBeingDestroyed() ? follower : nullptr;
}

}  // namespace

LevelCharacterInteractionHandler::LevelCharacterInteractionHandler(LevelCharacter& character)
    : _character(character),
      _leftHand{kLeftHandBone, {character, kLeftHandBone, CShapeModel::MakeCircle(kHandRadius)}},
      _rightHand{kRightHandBone, {character, kRightHandBone, CShapeModel::MakeCircle(kHandRadius)}},
      _mouthArea(character, "Mouth", CShapeModel::MakeCircle(0.5f)),
      _headArea(character, "Head", CShapeModel::MakeCircle(1, {0, 1})),
      _sitArea(character, "Spine1", CShapeModel::MakeCircle(0.5f)),
      _behaviorItemInteractionArea(character, "Spine2", CShapeModel::MakeBox({1.1f, 2}, {0, 0.3f})) {
  // Gathers the rows by type, so that TryPutClothing needs a single lookup.
  for (const ClothingSpot& spot : kClothingSpots) {
    _clothingAreas[spot.type].emplace_back(character, spot.bone, CShapeModel::MakeCircle(spot.radius, spot.offset));
  }
  // Separate from the spots for putting on, and found through TryGetClothingPickUpArea. A type
  // that is not entered here cannot be pulled off by a finger.
  _clothingPickUpAreas.Add(ClothingType::Hat, {character, "Head", CShapeModel::MakeBox({2.25f, 1.1f}, {0, 1.7f})});
  _clothingPickUpAreas.Add(ClothingType::Glasses,
                           {character, "Head", CShapeModel::MakeBox({1.5f, 0.5f}, {-0.15f, 0.7f})});
}

// Always gives an area. Middle gets the behaviour item's area quietly, while None or an unknown
// value gets the same one after a log.
LevelCharacterArea& LevelCharacterInteractionHandler::GetAreaByType(AreaType type) {
  switch (type) {
    case AreaType::LeftHand: return _leftHand.area;
    case AreaType::RightHand: return _rightHand.area;
    case AreaType::Mouth: return _mouthArea;
    case AreaType::Sit: return _sitArea;
    case AreaType::Head: return _headArea;
    case AreaType::Middle: break;
    default: Utils::LogNoCaseFound("_areaType", type, _character);
  }
  return _behaviorItemInteractionArea;
}

auto LevelCharacterInteractionHandler::FindHand(CharacterHandType type) -> Hand* {
  if (type == CharacterHandType::LeftHand) return &_leftHand;
  if (type == CharacterHandType::RightHand) return &_rightHand;
  Utils::LogNoCaseFound("characterHandType", type, _character);
  return nullptr;
}

// A follower that is being destroyed counts as none, so a hand is free as soon as its item is
// taken and not only at the end of the frame.
Ref<BoneFollower> LevelCharacterInteractionHandler::GetHandBoneFollower(ItemOnCharacterType type) const {
  if (IsInSomeHand(type)) return InUse((type == ItemOnCharacterType::LeftHand ? _leftHand : _rightHand).follower);
  Utils::LogNoCaseFound("type", type, _character);
  return nullptr;
}

// No separate note is kept of what is held: it is whatever item hangs under the hand's follower.
// Inactive items count, so a hidden one still fills the hand.
Ref<LevelItem> LevelCharacterInteractionHandler::TryGetHandItem(CharacterHandType hand) const {
  const Ref<BoneFollower> follower = GetHandBoneFollower(GetItemOnCharacterType(hand));
  return follower ? follower->GetComponentInChildren<LevelItem>(Include::Inactive) : nullptr;
}

// The handler that locks the character, the area it rests on and the item itself can each refuse.
bool LevelCharacterInteractionHandler::CanHold(LevelItem& item) const {
  const Ref<LevelCAHandlerBase> lock = _character.LockedCAHandler;
  if (lock && !lock->CanTargetHoldItemsWhileLockedToTarget()) return false;
  if (_currentRestArea && _currentRestArea->PreventItemsHolding()) return false;
  return item.CanPutInCharacterHand(_character);
}

bool LevelCharacterInteractionHandler::TryPutInHand(LevelItem& item) {
  if (!CanHold(item)) return false;
  std::array hands{CharacterHandType::LeftHand, CharacterHandType::RightHand};
  // The hand on the item's side is tried first. With the character at x = 2, an item at x = 3
  // tries the right hand and then the left; at the same x the left goes first.
  if (item.GetObject().GetPosition().x > _character.GetObject().GetPosition().x) std::ranges::reverse(hands);

  const auto taker = std::ranges::find_if(hands, [&](CharacterHandType type) {
    Hand& hand = *FindHand(type);
    // A hand that already holds something is passed over, so the farther one may still take the
    // item.
    return !InUse(hand.follower) && hand.area.IsLevelItemTouchingAreaVisibleToUser(item, true);
  });
  if (taker == hands.end()) return false;

  PutInHand(item, *taker);
  ReleaseCurrentBehaviorItemIfExists();
  // Characters hanging below the item are dropped, not carried along in the hand.
  for (const auto& passenger : item.GetComponentsInChildren<LevelCharacter>(Include::Inactive)) {
    passenger->PerformBasicDrop(true);
  }
  return true;
}

// Checks neither CanHold nor whether the hand is free. TryPutInHand makes sure of both; other
// callers must empty the hand themselves, or the old follower is lost from its slot while its item
// still hangs there.
void LevelCharacterInteractionHandler::PutInHand(LevelItem& item, CharacterHandType handType,
                                                 const BonePlacement& placement) {
  if (handType == CharacterHandType::None) return Utils::SystemLogError("PutInHand: Bad Value!", _character);
  Hand* hand = FindHand(handType);
  if (!hand) return;
  // Told before the placement, because PutInBone sets the rotation and measures the item
  // afterwards.
  if (const auto orientation = item.GetOrientationHandler()) orientation->OnPutInCharacterHand();
  PutInBone(item, hand->boneName, GetItemOnCharacterType(handType), hand->follower, placement);
  // Comes after the slot is filled, and also when the placement asks for no events.
  _character.GetAnimator().OnHandsChanged();
}

// The order matters: the item is hung under the follower, straightened and faced, and only then
// positioned, because the position is worked out from its parent, bounds and scale.
void LevelCharacterInteractionHandler::PutInBone(LevelItem& item, std::string_view boneName, ItemOnCharacterType type,
                                                 Ref<BoneFollower>& slot, const BonePlacement& placement) {
  SceneObject& object = item.GetObject();
  slot = FollowBone(object, boneName, placement.followRotation, placement.followScale);
  // Otherwise what a sleeper takes would stay askew once it stands.
  object.SetLocalRotation(0);
  FaceWithCharacter(item);

  const Vector2 position = placement.pivot ? LevelUtils::CalculateItemPositionFromPivot(item, *placement.pivot)
                                           : GetDefaultPositionInHand(item);
  if (placement.snap) {
    object.SetLocalPosition3D({position, 0});
  } else {
    // The events below do not wait for this slide, so listeners may find the item still on its
    // way.
    Tween::MoveLocal(object, position, kSlideSeconds);
  }
  item.SetSortingOrder(LevelItem::SortingOrderType::Default);

  if (!placement.callEvents) return;
  item.OnPlacedOnCharacter(_character, type);
  // The item learns of its holder first, then the character, and listeners outside come last.
  _character.OnItemPutInBone(item);
  OnPutItemInBoneAction(item);
}

// Makes a new follower object on each call and removes no earlier one. Whoever keeps the follower
// must destroy it, as FreeHand does.
BoneFollower& LevelCharacterInteractionHandler::FollowBone(SceneObject& target, std::string_view boneName,
                                                           bool followRotation, bool followScale) {
  auto& follower = SceneObject::Create("BF", _character.GetObject()).AddComponent<BoneFollower>();
  follower.Follow(_character.GetMySkeletonAnimation(), std::string(boneName), followRotation, followScale);
  target.SetParent(follower.GetObject());
  return follower;
}

/// An item that the player can turn round goes on facing the way it did. Any other turns with the character.
void LevelCharacterInteractionHandler::FaceWithCharacter(LevelItem& item) const {
  const Ref<LevelFlippableItemHandler> flippable = item.GetFlippableItemHandler();
  // The item's own flip is combined with the character's so that the two cancel out. With the
  // character flipped and the item not, the item becomes flipped and looks as before; with both
  // flipped, it becomes unflipped. If the character is not flipped, the item keeps its state.
  if (flippable && flippable->AllowFlipWhileDragging()) item.SetFlipped(_character.IsFlipped() != item.IsFlipped());

  const Vector2 scale = item.GetObject().GetLocalScale();
  // Keeps the size and takes only the sign from the default scale, since changing parents may have
  // turned it. A local x of -0.8 with a default of 1 becomes 0.8.
  item.GetObject().SetLocalScale({std::copysign(scale.x, item.GetDefaultScaleForCurrentFlipState().x), scale.y});
}

/// By its grip, or else by its middle unless it would then reach into the ground.
Vector2 LevelCharacterInteractionHandler::GetDefaultPositionInHand(LevelItem& item) const {
  if (const auto grip = item.GetComponent<LevelItemInCharacterBonePositionOverride>())
    return grip->GetLocalPositionInCharacterBone();
  const SceneObject& hand = *item.GetObject().GetParent();
  // Half the height is a world measure, so it is divided by the world scale to get a local one:
  // 0.6 at a scale of 0.5 gives 1.2 below the bone.
  const Vector2 hanging{0, -item.GetMyRenderer()->GetBounds().extents.y / item.GetObject().GetWorldScale().y};
  const Vector2 foot = hand.TransformPoint(hanging);
  const float ground = _character.GetObject().GetPosition().y;
  // Compared in world space, with the character's own y as the ground. With the ground at 0, a
  // foot at -0.3 is moved up to 0.1, while one at 0.2 stays.
  return foot.y >= ground ? hanging : hand.InverseTransformPoint({foot.x, ground + kGroundClearance});
}

// Does nothing for an empty hand. A follower without an item is still destroyed, which leaves the
// hand free.
void LevelCharacterInteractionHandler::FreeHand(CharacterHandType handType) {
  Hand* hand = FindHand(handType);
  const Ref<BoneFollower> follower = hand ? InUse(hand->follower) : nullptr;
  if (!follower) return;
  if (const Ref<LevelItem> item = TryGetHandItem(handType)) {
    // Done while the item still hangs on the character.
    _character.RemoveCAHandlersAndUpdateGame(item->GetObject());
    // While the level loads, the drop is put off; the item must not go down with the follower meanwhile.
    item->DetachFromParentIfExists();
    item->PerformBasicDrop(true);
  }
  // Detaching or dropping may have destroyed the follower already, so it is checked again.
  if (InUse(follower)) WenzoUtils::DestroyGeneric(follower->GetObject());
}

void LevelCharacterInteractionHandler::FreeHands() {
  FreeHand(CharacterHandType::LeftHand);
  FreeHand(CharacterHandType::RightHand);
}

// Replaces the former item without dropping it; for that, call ReleaseCurrentBehaviorItemIfExists
// first. Null clears it, and HasStandingBehaviorItem is then false whatever the flag says.
void LevelCharacterInteractionHandler::SetCurrentBehaviorItem(Ref<LevelItem> item, bool requireStanding) {
  _currentBehaviorItem = item;
  _behaviorItemRequiresStanding = requireStanding;
}

void LevelCharacterInteractionHandler::ReleaseCurrentBehaviorItemIfExists() {
  if (!_currentBehaviorItem) return;
  _currentBehaviorItem->PerformBasicDrop(true);
  // Cleared here as well, so that the item no longer counts as in use even if its drop is put off.
  _currentBehaviorItem = nullptr;
}

// False, with nothing changed, if the garment's type has no spots or the item touches none of
// them. Who may wear what is not checked here.
bool LevelCharacterInteractionHandler::TryPutClothing(LevelItem& item, const Garment& garment) {
  std::vector<Area>* areas = _clothingAreas.Find(GetLevelClothingType(garment.category));
  if (!areas ||
      std::ranges::none_of(*areas, [&](Area& area) { return area.IsLevelItemTouchingAreaVisibleToUser(item); }))
    return false;
  _character.GetClothingHandler().PutClothing(garment);
  return true;
}

}  // namespace game
