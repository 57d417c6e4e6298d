/*
 * Decides where a piece with a footprint may be dropped, and what happens when it may not. During
 * a drag each sync judges the place and colours the outline; at the end a bad place starts a
 * search through candidate places, and if that fails the piece floats. The floor, wall and
 * wall-floor kinds supply the candidates and add their own test to the shared overlap test. These
 * tests read the piece's actual position, so the search moves the piece itself to try a place.
 */
#include "game/maker/items/level_maker_item_with_area.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/core/camera/camera_getter.h"
#include "game/core/camera/game_camera.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/core/light/light_area.h"
#include "game/core/utils/objects.h"
#include "game/core/utils/wenzo_constants.h"
#include "game/level/areas/level_floor_area.h"
#include "game/level/areas/special/marker_areas.h"
#include "game/maker/bin/level_maker_item_shared_behavior.h"
#include "game/maker/items/level_maker_floor_line.h"
#include "game/maker/level_maker_manager.h"

namespace game {

REGISTER_COMPONENT(LevelMakerItemWithArea, LevelMakerItem, _area);
REGISTER_COMPONENT(LevelMakerFloorItem, LevelMakerItemWithArea);
REGISTER_COMPONENT(LevelMakerWallItem, LevelMakerItemWithArea);
REGISTER_COMPONENT(LevelMakerWallFloorItem, LevelMakerItemWithArea, _wallArea);

namespace {

constexpr Color kGoodOutline{1, 1, 1, 1};
constexpr Color kBadOutline{1, 0, 0, 1};
constexpr float kBobHeight = 0.1f;
constexpr float kBobSeconds = 1;
constexpr float kSlideSeconds = 0.1f;

/// Of the search for a place: 80 % of half the view's width, around the camera.
constexpr float kSearchReach = 0.8f;
constexpr int kSearchRows = 10;
constexpr int kSearchColumns = 20;
constexpr float kSearchRowLift = 0.3f;
/// The floor's rows end below this, the wall's at least here.
constexpr float kFloorSearchTop = -1.5f;
constexpr float kWallSearchTop = -2;

/// A wall-floor piece that is dragged this near its place on the floor line jumps there.
constexpr float kMagnetNear = 0.1f;
constexpr float kMagnetFar = 1;
// Slightly more than kMagnetNear, so that a piece exactly 0.1 from its place, which the magnet
// passes over, still snaps.
constexpr float kSnapDistance = 0.11f;
/// Counts as standing on the floor line.
constexpr float kOnLineDistance = 0.1f;
constexpr float kFootprintClearance = 0.1f;

// One point outside settles it, and a shape without points counts as contained.
bool ContainsAllPoints(const CShapeModel& container, const CShapeModel& shape) {
  for (const CShapeModel::Path& path : shape.GetWorldPoints()) {
    for (const Vector2 point : path) {
      if (!container.IsPointInsideShape(point)) return false;
    }
  }
  return true;
}

}  // namespace

void LevelMakerItemWithArea::OnCreate() {
  LevelMakerItem::OnCreate();
  if (_outline) _outlineSpriteRenderer = _outline->GetComponent<SpriteRenderer>();
  GameSceneManager::OnBeforeSceneLoadStage1Action.Add(this, &LevelMakerItemWithArea::OnPrepareBeforeSceneLoad);
}

void LevelMakerItemWithArea::OnPrepareBeforeSceneLoad() {
  if (IsFloatingInABadPosition) DestroyWhileFloating();
}

void LevelMakerItemWithArea::DestroyWhileFloating() {
  // Called while the piece still exists, so that the items standing on it can be set down before
  // it goes.
  if (const auto shared = GetObject().GetComponent<LevelMakerItemSharedBehavior>()) shared->OnThrowingToTrashBin();
  WenzoUtils::DestroyGeneric(&GetObject());
}

void LevelMakerItemWithArea::OnBeginDragInternal(const PointerEvent& event) {
  LevelMakerItem::OnBeginDragInternal(event);
  if (!IsInMakerMode()) return;
  // A slide left from the last drop would go on moving the piece against the new drag.
  Tween::CancelAll(this);
  StopFloating();
}

void LevelMakerItemWithArea::OnSyncPosition(Vector2 pointerPosition) {
  // Set before the base class's step, which asks ShouldUpdateLight and so reads this flag. The
  // place judged is the one the piece holds before this step.
  SetIsInGoodPosition(IsCurrentPositionGoodForDrop());
  LevelMakerItem::OnSyncPosition(pointerPosition);
}

void LevelMakerItemWithArea::OnEndDragInternal(const PointerEvent& event) {
  LevelMakerItem::OnEndDragInternal(event);
  if (!IsInMakerMode()) return;
  // A good place is kept as it is; the search runs only when the first test fails.
  if (IsCurrentPositionGoodForDrop() || TryDropOnAGoodPlace(true, true)) {
    SetIsInGoodPosition(true);
    return;
  }
  SetIsInGoodPosition(false);
  StartFloating();
}

void LevelMakerItemWithArea::SetIsInGoodPosition(bool isInGoodPosition) {
  if (_isInGoodPosition == isInGoodPosition) return;
  _isInGoodPosition = isInGoodPosition;
  if (_outlineSpriteRenderer) _outlineSpriteRenderer->SetColor(isInGoodPosition ? kGoodOutline : kBadOutline);
}

void LevelMakerItemWithArea::StartFloating() {
  SceneObject& object = GetObject();
  Tween::MoveY(object, object.GetPosition().y + kBobHeight, kBobSeconds).PingPong();
  IsFloatingInABadPosition = true;
  // Only a root object with an empty tag is marked, so that StopFloating can restore the tag by
  // emptying it. A second call finds the tag taken and leaves the flag true.
  if (!object.GetParent() && object.GetTag().empty()) {
    object.SetTag(WenzoConstants::Tags::IGNORE_PERSISTENT_DATA);
    _isLeftOutOfSaves = true;
  }
}

void LevelMakerItemWithArea::StopFloating() {
  IsFloatingInABadPosition = false;
  // Clears the flag and tests its old value in one step; a tag that StartFloating did not set is
  // left alone.
  if (std::exchange(_isLeftOutOfSaves, false)) GetObject().SetTag("");
}

bool LevelMakerItemWithArea::TryDropOnAGoodPlace(bool useTween, bool useClosestPosition) {
  SceneObject& object = GetObject();
  // Read before the candidates are made, because the wall-floor kind moves the piece while making
  // them. Sorting measures from here, and a failed search returns here.
  const Vector2 start = object.GetPosition();
  std::vector<Vector2> candidates = GetPositionsForGoodPlaceToDropTest();
  if (useClosestPosition) {
    std::ranges::stable_sort(candidates, {}, [start](Vector2 place) { return LengthSquared(place - start); });
  }
  for (const Vector2 place : candidates) {
    object.SetPosition3D({place, 0});
    if (!IsCurrentPositionGoodForDrop()) continue;
    if (useTween) {
      // The trial left the piece at its goal, so it goes back first and the slide has a way to
      // cover. Without a tween it simply stays there.
      object.SetPosition3D({start, 0});
      SlideTo(place);
    }
    return true;
  }
  object.SetPosition3D({start, 0});
  return false;
}

void LevelMakerItemWithArea::SlideTo(Vector2 position) {
  Tween::Move(this, position, kSlideSeconds)
      .OnUpdate(this,
                [this](float) {
                  // ShouldUpdateLight is asked anew on each update, so the light follows once the
                  // caller has marked the place as good.
                  if (ShouldUpdateLight()) GetMovableLightSystemObject().OnMove();
                })
      .OnComplete(this, [] {
        for (const Ref<LightArea>& area : *LightArea::List) area->UpdateAllLights();
      });
}

bool LevelMakerItemWithArea::IsAreaTouchingAnOtherArea() {
  if (!_area) return false;
  const CShapeModel& own = _area->GetWorldShape();
  const Ref<LevelItemAreaBase> extra = GetExtraArea();
  const CShapeModel* extraShape = extra ? &extra->GetWorldShape() : nullptr;
  const int layer = _area->GetMyItemAreaLayer();
  for (const Ref<LevelItemAreaBase>& other : *LevelItemAreaBase::List) {
    // The piece's own two footprints never count against each other. As others are filtered by the
    // first footprint's layer, the second is compared only when it shares that layer.
    if (other == _area || other == extra || other->GetMyItemAreaLayer() != layer) continue;
    const CShapeModel& otherShape = other->GetWorldShape();
    if (own.IsTouching(otherShape)) return true;
    if (extraShape && extra->GetMyItemAreaLayer() == layer && extraShape->IsTouching(otherShape)) return true;
  }
  return false;
}

float LevelMakerItemWithArea::GetSearchHalfWidth() {
  // Cast before dividing, as whole numbers would cut 1920 / 1080 down to 1.
  const float aspect = static_cast<float>(Screen::GetWidth()) / static_cast<float>(Screen::GetHeight());
  return aspect * GameCamera::TOP * kSearchReach;
}

Vector2 LevelMakerItemWithArea::GetCameraPosition() { return CameraGetter::GetMainCamera()->GetObject().GetPosition(); }

std::vector<Vector2> LevelMakerItemWithArea::MakeSearchGrid(float bottom, float top) {
  const float reach = GetSearchHalfWidth();
  const float left = GetCameraPosition().x - reach;
  std::vector<Vector2> places;
  places.reserve(kSearchRows * kSearchColumns);
  for (int row = 0; row < kSearchRows; ++row) {
    // Neither grid direction reaches its far end. From -5 to 0, the rows lie at -4.7, -4.2 and so
    // on up to -0.2; with a reach of 8 around x 0, the columns run from -8 to 7.2 in steps of 0.8.
    const float y = bottom + (top - bottom) * static_cast<float>(row) / kSearchRows + kSearchRowLift;
    for (int column = 0; column < kSearchColumns; ++column) {
      places.emplace_back(left + 2 * reach * static_cast<float>(column) / kSearchColumns, y);
    }
  }
  return places;
}

std::vector<Vector2> LevelMakerFloorItem::GetPositionsForGoodPlaceToDropTest() {
  return MakeSearchGrid(GameCamera::BOTTOM, kFloorSearchTop);
}

bool LevelMakerFloorItem::IsCurrentPositionGoodForDrop() {
  return LevelMakerItemWithArea::IsCurrentPositionGoodForDrop() && IsAreaFullyInsideFloor();
}

bool LevelMakerFloorItem::IsAreaFullyInsideFloor() const {
  if (!_area) return true;
  const CShapeModel& footprint = _area->GetWorldShape();
  for (const Ref<LevelFloorArea>& floor : *LevelFloorArea::FloorList) {
    const CShapeModel& floorShape = floor->GetWorldShape();
    // One floor area must hold the whole footprint, so a piece lying across two is refused.
    // Testing the first point alone rules out most other areas early.
    if (floorShape.IsPointInsideShape(footprint.GetFirstWorldPoint()) && ContainsAllPoints(floorShape, footprint)) {
      return true;
    }
  }
  return false;
}

std::vector<Vector2> LevelMakerWallItem::GetPositionsForGoodPlaceToDropTest() {
  const float cameraY = GetCameraPosition().y;
  // Taking the smaller and the larger value keeps the camera's height within the range, wherever
  // the camera is.
  return MakeSearchGrid(std::min(cameraY, GameCamera::BOTTOM), std::max(cameraY, kWallSearchTop));
}

bool LevelMakerWallItem::IsCurrentPositionGoodForDrop() {
  return LevelMakerItemWithArea::IsCurrentPositionGoodForDrop() && IsAreaFullyInsideWall();
}

bool LevelMakerWallItem::IsAreaFullyInsideWall() const {
  // Unlike a floor piece, a wall piece without a footprint fits nowhere.
  if (!_area) return false;
  const CShapeModel& footprint = _area->GetWorldShape();
  for (const Ref<LevelWallArea>& wall : *LevelWallArea::List) {
    if (ContainsAllPoints(wall->GetWorldShape(), footprint)) return true;
  }
  return false;
}

Vector2 LevelMakerWallFloorItem::GetProperPosition(Vector2 from) const {
  const float width = GetLocalXBounds().GetSize();
  const float footprintHeight = _area ? _area->GetWorldBounds().GetSize().y : 0;
  // The place lies below the strip by the footprint's height plus 0.1; without a footprint, by 0.1
  // alone.
  return LevelMakerManager::Instance->GetFloorLine().GetProperPosition(from, width,
                                                                       footprintHeight + kFootprintClearance);
}

std::vector<Vector2> LevelMakerWallFloorItem::GetPositionsForGoodPlaceToDropTest() {
  SceneObject& object = GetObject();
  object.SetPosition3D({GetProperPosition(object.GetPosition()), 0});
  const float reach = GetSearchHalfWidth();
  const Vector2 camera = GetCameraPosition();
  std::vector<Vector2> places;
  places.reserve(kSearchColumns);
  for (int i = 0; i < kSearchColumns; ++i) {
    const float x = camera.x - reach + 2 * reach * static_cast<float>(i) / kSearchColumns;
    // Only y is taken from the strip. A column too near a strip's end keeps its x and later fails
    // the distance test: at 3.5, with the proper x at 3, it is 0.5 off.
    places.emplace_back(x, GetProperPosition({x, camera.y}).y);
  }
  return places;
}

bool LevelMakerWallFloorItem::IsCurrentPositionGoodForDrop() {
  const Vector2 position = GetObject().GetPosition();
  return LevelMakerItemWithArea::IsCurrentPositionGoodForDrop() &&
         Distance(position, GetProperPosition(position)) <= kOnLineDistance;
}

Vector2 LevelMakerWallFloorItem::GetDragPositionForThisFramePreModifications(Vector2 position) {
  const Vector2 proper = GetProperPosition(position);
  const float distance = Distance(position, proper);
  // At 0.6 from the line the piece jumps to it; at 1.2 it moves freely.
  return distance > kMagnetNear && distance < kMagnetFar ? proper : position;
}

Vector2 LevelMakerWallFloorItem::GetDragPositionForThisFramePostModifications(Vector2 position) {
  const Vector2 proper = GetProperPosition(position);
  // Without this, a piece left 0.105 away would miss the 0.1 that the drop test allows.
  return Distance(position, proper) < kSnapDistance ? proper : position;
}

}  // namespace game
