// Sitting down and lying down.
#include "game/level/characters/level_character_resting.h"
#include "framework/utils/logging.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/areas/rest/level_sit_area.h"
#include "game/level/areas/rest/level_sleep_area.h"
#include "game/level/characters/level_character.h"
#include "game/level/manager/level_manager.h"

namespace game {

namespace {

constexpr float kSettleSeconds = 0.3f;

/// Where a character's origin goes, from a seat and along a bed, so that it rests on the one and reaches the pillow.
struct RestOffsets {
  CharacterSizeType size;
  Vector2 seat;
  float bed;
};

const RestOffsets kOffsetsBySize[] = {
    {CharacterSizeType::Big, {-0.4260855f, -0.9621127f}, 0},
    {CharacterSizeType::Medium, {-0.37f, -0.6f}, -1.177f},
    {CharacterSizeType::Small, {-0.38f, -0.55f}, -1.681f},
    {CharacterSizeType::Tiny, {-0.31f, -0.45f}, -1.74f},
};

RestOffsets GetRestOffsets(LevelCharacter& character) {
  const CharacterSizeType size = character.GetMyCharacterSizeType();
  // Not dressed yet: one whom the save brings back to its place before its owner sets it up. `Init` fits it there.
  if (size == CharacterSizeType::None) return kOffsetsBySize[0];
  const auto* found = std::ranges::find(kOffsetsBySize, size, &RestOffsets::size);
  if (found != std::end(kOffsetsBySize)) return *found;
  Utils::SystemLogError(fmt::format("No case found for {}", size), character);
  return {size, {-0.4260855f, -0.6621127f}, 0};
}

Vector2 GetSeatOffset(LevelCharacter& character, const LevelSitArea& seat) {
  const auto perSize = seat.GetComponent<LevelSitAreaPositionPerSizeHandler>();
  const CharacterSizeType size = character.GetMyCharacterSizeType();
  // A seat's own positions have none for the tiny, who would otherwise hover beside it.
  const bool hasOwn = perSize && size != CharacterSizeType::Tiny;
  return hasOwn ? perSize->GetDestinationForSizeType(size) : GetRestOffsets(character).seat;
}

/// Sitting down on a sofa drops what lay on that seat. One whom the save brings back to its seat did that long ago,
/// and what lies nearby is saved where it went: what the scene's layout still has by the seat stays for its own record.
void ReleaseItemsOnAreasOfTheSameOwnerIfAny(const LevelCharacterRestAreaBase& restArea) {
  const Ref<ILevelEntity> owner = restArea.GetOwnerEntity();
  if (!owner || (LevelManager::Instance && !LevelManager::IsManagerPostLoadPersistentData())) return;
  const auto isInTheWay = [&](LevelItem& item) {
    const Ref<CShape> shape = item.GetMyCShape();
    if (shape) shape->UpdateTransformDataIfNeeded();
    return shape && shape->cShapeModel.IsTouching(restArea.GetWorldShape());
  };
  for (const Ref<LevelAreaBase>& area : std::vector(owner->MyAreas)) {
    if (const auto dropArea = area.As<LevelDropArea>()) dropArea->ReleaseItemsWhere(isInTheWay);
  }
}

}  // namespace

void FitToRestArea(LevelCharacter& character) {
  const Ref<LevelCharacterRestAreaBase> area = character.GetInteractionHandler().GetCurrentRestArea();
  if (!area) return;
  const auto seat = area.As<LevelSitArea>();
  Vector2 offset = seat ? GetSeatOffset(character, *seat) : Vector2(GetRestOffsets(character).bed, 0);
  if (character.IsFlipped()) offset.x = -offset.x;
  character.GetObject().SetLocalPosition3D({offset, 0});
}

bool LevelCharacterInteractionHandler::IsSitting() const { return _currentRestArea.Is<LevelSitArea>(); }

bool LevelCharacterInteractionHandler::IsSleeping() const { return _currentRestArea.Is<LevelSleepArea>(); }

bool LevelCharacterInteractionHandler::CanRestOn(LevelCharacterRestAreaBase& area) {
  return !_character.LockedCAHandler && !area.GetObject().IsChildOf(_character.GetObject()) &&
         area.CanConsumeItem(_character) && _sitArea.IsLevelRestAreaTouchingAreaVisibleToUser(area);
}

bool LevelCharacterInteractionHandler::TrySitOn(LevelSitArea& area) {
  if (!area.IsAvailableForSitting() || !CanRestOn(area)) return false;
  SitOn(area, area.ShouldForceSnap());
  return true;
}

bool LevelCharacterInteractionHandler::TrySleepOn(LevelSleepArea& area) {
  if (!area.GetAvailablePlace() || !CanRestOn(area)) return false;
  SleepOn(area, area.ShouldForceSnap());
  return true;
}

void LevelCharacterInteractionHandler::SitOn(LevelSitArea& area, bool snap) {
  BeginRest(area);
  if (HasStandingBehaviorItem()) ReleaseCurrentBehaviorItemIfExists();
  Settle(area,
         {area.GetObject(), GetSeatOffset(_character, area), "Sit_On_Chair", LevelCharacterAnimator::kSittingIdle},
         snap);
}

void LevelCharacterInteractionHandler::SleepOn(LevelSleepArea& area, bool snap) {
  const Ref<SceneObject> place = area.GetAvailablePlace();
  if (!place) return;
  BeginRest(area);
  ReleaseCurrentBehaviorItemIfExists();
  const Vector2 offset{GetRestOffsets(_character).bed, 0};
  Settle(area, {*place, offset, "CA/Bed/Lay_Down_In_Bed_Left_Side", LevelCharacterAnimator::kSleepingIdle}, snap);
  if (snap) {
    _character.GetObject().SetLocalRotation(0);
  } else {
    Tween::RotateLocal(_character, 0, kSettleSeconds);
  }
}

void LevelCharacterInteractionHandler::BeginRest(LevelCharacterRestAreaBase& area) {
  if (area.PreventItemsHolding()) FreeHands();
  area.OnCharacterBeginDrop(_character);
  OnBeginDropOnRestAreaAction(area);
  ReleaseItemsOnAreasOfTheSameOwnerIfAny(area);
  _character.SetFlipped(area.IsFlipped());
}

void LevelCharacterInteractionHandler::Settle(LevelCharacterRestAreaBase& area, const Repose& repose, bool snap) {
  SceneObject& body = _character.GetObject();
  body.SetParent(repose.place);
  // In front of what it rests on, as one let go there lands: a small sitter is higher than the chair's foot.
  if (area.GetOwnerEntity()) _character.SetSortingOrder(LevelItem::SortingOrderType::WithItemParent);
  if (area.GetObject().GetWorldScale().x < 0) _character.SyncIsFlippedState();
  _currentRestArea = area;

  const Vector2 position{_character.IsFlipped() ? -repose.offset.x : repose.offset.x, repose.offset.y};
  LevelCharacterAnimator& animator = _character.GetAnimator();
  if (snap) {
    body.SetLocalPosition3D({position, 0});
    animator.SetAnimation(repose.idleAnimation, true)->SetMixDuration(0);
    return EndSettling(area, repose.place);
  }

  Tween::MoveLocal(body, position, kSettleSeconds);
  const Shared<TrackEntry> settling = animator.SetAnimation(repose.settleAnimation, false);
  animator.AddAnimation(repose.idleAnimation, true);

  // Being given a snack half way down cuts the animation short, but the character has still come to rest.
  const auto arrive = [this, area = Ref(&area), place = Ref(&repose.place), isDue = std::make_shared<bool>(true)] {
    if (std::exchange(*isDue, false) && area && _currentRestArea == area) EndSettling(*area, *place);
  };
  settling->OnComplete.Add(_character, arrive);
  settling->OnEnd.Add(_character, arrive);
}

void LevelCharacterInteractionHandler::EndSettling(LevelCharacterRestAreaBase& area, SceneObject& place) {
  _character.AddCAHandlersAndUpdateGame(place);
  area.OnCharacterEndDrop(_character);
  OnEndDropOnRestAreaAction(area);
}

void LevelCharacterInteractionHandler::ReleaseCurrentRestAreaIfExists() {
  if (const auto area = std::exchange(_currentRestArea, nullptr)) area->OnCharacterPickUp(_character);
}

}  // namespace game
