#pragma once

#include "game/level/areas/level_drop_area.h"

namespace game {

/// A skate ramp, whose surface is the `EdgeCollider` on its object, from left to right. It works out the slide, and
/// the board moves itself.
class LevelRamp : public LevelConsumerAreaBase {
  ENGINE_TYPE(LevelRamp);

 public:
  enum class Diraction { LTR, RTL };
  /// Told whether the board now goes from right to left.
  using ChangeDiractionAction = Callback<bool>;

  /// A point of the surface, and its slope there in degrees.
  struct Pose {
    Vector2 position;
    float angle = 0;
  };

  static constexpr float SPEED_FACTOR = 1.0f / 3;
  /// The limits of one step, as shares of a segment.
  static constexpr float MIN_DT = 0.02f;
  static constexpr float MAX_DT = 0.4f;

  /// Where a board lands when its slide ends.
  Ref<LevelDropArea> GetDropArea() const { return _dropArea; }
  void SetDropArea(Ref<LevelDropArea> dropArea) { _dropArea = dropArea; }

  Pose GetAngleAndClosestPointOfRamp(Vector2 skateBoardPos) const;
  /// Starts a board downhill from the nearest point. It keeps the callback of its first slide.
  Pose StartFalling(const std::string& sceneGUID, Vector2 skateBoardPos,
                    ChangeDiractionAction onChangeDirectionOfSlide);
  /// One frame of the slide. None once the board has left either end.
  std::optional<Pose> GetNextPointWhileFalling(const std::string& sceneGUID, Vector2 skateBoardPos);

 protected:
  void OnAuthored(const Origin& origin) override;
  void OnCreate() override;

 private:
  struct Spot {
    int segment = 0;
    /// From 0 at the segment's first point to 1 at its second.
    float t = 0;
  };

  struct RiderData {
    Spot spot;
    float slideStartHeight = 0;
    /// Where the slide began or last turned around.
    int firstSegmentOfFalling = 0;
    Diraction dir = Diraction::LTR;
    ChangeDiractionAction changeDiractionCallback;
  };

  int GetSegmentCount() const { return Count(_rampPoints) - 1; }
  float GetSegmentAngle(int segment) const;
  float GetAngleAtPoint(int point) const;
  float CalculateSlopeFactor(int segment) const;
  Spot CalculateClosestPoint(Vector2 point) const;
  Pose GetPointOnRamp(Spot spot) const;
  bool ShouldTurnAround(const RiderData& rider, float y) const;
  static void Head(RiderData& rider, Diraction dir);

  // Settings
  Ref<LevelDropArea> _dropArea;
  /// Turns every angle by half.
  bool _isFlipped = false;

  /// In the world.
  std::vector<Vector2> _rampPoints;
  /// By the board's scene guid.
  std::map<std::string, RiderData> _ridersDataDictionary;
};

}  // namespace game
