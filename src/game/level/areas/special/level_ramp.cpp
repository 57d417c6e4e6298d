/*
 * Slides boards along a line of segments, working out each frame's position and angle from the
 * board's height. OnCreate takes the surface from the collider, StartFalling puts a rider on the
 * nearest spot under its guid, and GetNextPointWhileFalling moves that spot on until it passes an
 * end. StartFalling has to come first, since an unknown guid only logs an error and gives no pose.
 * The rider's callback runs at the start and at each turn.
 */
#include "game/level/areas/special/level_ramp.h"

#include "engine/input/collider.h"
#include "framework/utils/logging.h"
#include "game/core/shapes/segment.h"

namespace game {

namespace {
/// A board that climbs this close to its starting height has run out of speed.
constexpr float kTurningMargin = 0.1f;
constexpr float kSlopeSpeed = 0.13f;
constexpr float kDropExponent = 2.5f;
}  // namespace

REGISTER_COMPONENT(LevelRamp, LevelConsumerAreaBase, _dropArea, _isFlipped);

void LevelRamp::OnAuthored(const Origin& origin) {
  LevelConsumerAreaBase::OnAuthored(origin);
  const auto surface = GetComponent<EdgeCollider>();
  // OnCreate reads the collider without a test and relies on this check. Two points make the one
  // segment that the calculations need.
  if (!surface || surface->GetPoints().size() < 2)
    throw DataError("a ramp needs an EdgeCollider of two points or more");
}

void LevelRamp::OnCreate() {
  LevelConsumerAreaBase::OnCreate();
  const auto surface = GetComponent<EdgeCollider>();
  for (const Vector2& point : surface->GetPoints()) _rampPoints.push_back(point + GetObject().GetPosition());
}

float LevelRamp::GetSegmentAngle(int segment) const {
  const Vector2 step = _rampPoints.at(segment + 1) - _rampPoints.at(segment);
  // A step of (1, 1) gives 45 degrees and (1, -1) gives -45, so a positive angle climbs to the
  // right.
  return std::atan2(step.y, step.x) * kRadiansToDegrees;
}

float LevelRamp::GetAngleAtPoint(int point) const {
  // The mean of the two segments that meet at the point. At an end the limits pick the same
  // segment twice: with three segments, point 3 uses segment 2 and segment 2.
  return (GetSegmentAngle(std::max(point - 1, 0)) + GetSegmentAngle(std::min(point, GetSegmentCount() - 1))) / 2;
}

/// Divided by the segment's length, so that the speed does not depend on that.
float LevelRamp::CalculateSlopeFactor(int segment) const {
  // A flat segment gives 0.13 and a vertical one 0.26; squared below, that makes the vertical one
  // four times as fast at equal length.
  const float speed = (std::abs(std::sin(GetSegmentAngle(segment) * kDegreesToRadians)) + 1) * kSlopeSpeed;
  return speed * speed / Distance(_rampPoints.at(segment), _rampPoints.at(segment + 1));
}

LevelRamp::Spot LevelRamp::CalculateClosestPoint(Vector2 point) const {
  Spot best;
  float bestDistance = std::numeric_limits<float>::max();
  for (int i = 0; i < GetSegmentCount(); ++i) {
    const Segment segment{_rampPoints[i], _rampPoints[i + 1]};
    const Vector2 closest = segment.GetPointOnLine(point);
    // On a tie, as at a joint, the earlier segment wins.
    if (Distance(point, closest) >= bestDistance) continue;
    bestDistance = Distance(point, closest);
    best = {i, InverseLerp(0, Distance(segment.a, segment.b), Distance(segment.a, closest))};
  }
  return best;
}

LevelRamp::Pose LevelRamp::GetPointOnRamp(Spot spot) const {
  const auto [i, t] = spot;
  return {LerpUnclamped(_rampPoints.at(i), _rampPoints.at(i + 1), t),
          Lerp(GetAngleAtPoint(i), GetAngleAtPoint(i + 1), t) + (_isFlipped ? 180.0f : 0.0f)};
}

LevelRamp::Pose LevelRamp::GetAngleAndClosestPointOfRamp(Vector2 skateBoardPos) const {
  return GetPointOnRamp(CalculateClosestPoint(skateBoardPos));
}

LevelRamp::Pose LevelRamp::StartFalling(const std::string& sceneGUID, Vector2 skateBoardPos,
                                        ChangeDiractionAction onChangeDirectionOfSlide) {
  RiderData& rider = _ridersDataDictionary[sceneGUID];
  if (!rider.changeDiractionCallback) rider.changeDiractionCallback = std::move(onChangeDirectionOfSlide);
  rider.spot = CalculateClosestPoint(skateBoardPos);
  const Pose start = GetPointOnRamp(rider.spot);
  rider.slideStartHeight = start.position.y;
  // Where the surface rises to the right, or is level, the board goes left.
  Head(rider, GetAngleAtPoint(rider.spot.segment) >= 0 ? Diraction::RTL : Diraction::LTR);
  return start;
}

void LevelRamp::Head(RiderData& rider, Diraction dir) {
  rider.dir = dir;
  // The board has to leave this segment before ShouldTurnAround lets it turn again.
  rider.firstSegmentOfFalling = rider.spot.segment;
  rider.changeDiractionCallback(dir == Diraction::RTL);
}

bool LevelRamp::ShouldTurnAround(const RiderData& rider, float y) const {
  const float angle = GetAngleAtPoint(rider.spot.segment);
  const bool isClimbing = rider.dir == Diraction::RTL ? angle < 0 : angle > 0;
  return isClimbing && rider.spot.segment != rider.firstSegmentOfFalling &&
         std::abs(rider.slideStartHeight - y) < kTurningMargin;
}

std::optional<LevelRamp::Pose> LevelRamp::GetNextPointWhileFalling(const std::string& sceneGUID,
                                                                   Vector2 skateBoardPos) {
  const auto found = _ridersDataDictionary.find(sceneGUID);
  if (found == _ridersDataDictionary.end()) {
    Utils::SystemLogError("not in dictionary!!!", this);
    return std::nullopt;
  }
  RiderData& rider = found->second;
  Spot& spot = rider.spot;
  const auto isOnRamp = [&] { return spot.segment >= 0 && spot.segment < GetSegmentCount(); };
  // A spot beyond the end stays stored, so later calls give none too, until StartFalling places
  // the board anew.
  if (!isOnRamp()) return std::nullopt;

  if (ShouldTurnAround(rider, skateBoardPos.y))
    Head(rider, rider.dir == Diraction::RTL ? Diraction::LTR : Diraction::RTL);

  const float drop = rider.slideStartHeight - skateBoardPos.y;
  // Speed grows with the depth below the start: 1 at no drop, about 5.7 at a drop of 1. Above the
  // start it is 0, and the clamp to MIN_DT still moves the board by 0.02 of a segment.
  const float speed = drop >= 0 ? std::pow(drop + 1, kDropExponent) : 0;
  const float step = Clamp(speed * CalculateSlopeFactor(spot.segment) * SPEED_FACTOR, MIN_DT, MAX_DT);
  spot.t += rider.dir == Diraction::RTL ? -step : step;
  // A step is at most 0.4 of a segment, so it crosses one joint at most. The excess carries over:
  // t of -0.1 in segment 3 becomes 0.9 in segment 2.
  if (spot.t < 0) {
    spot = {spot.segment - 1, spot.t + 1};
  } else if (spot.t > 1) {
    spot = {spot.segment + 1, spot.t - 1};
  }
  return isOnRamp() ? std::optional(GetPointOnRamp(spot)) : std::nullopt;
}

}  // namespace game
