#pragma once

#include "game/content/treetop/level_zipline_seat_bezier_group_data.h"

namespace game {

class LevelZiplineSeatBezierGroup;

/// The wire of a zipline: curves in order from left to right, joined by straight lines where they do not meet. Its
/// rectangle's left and right edges are as far as the seat goes.
class LevelZiplineSeatMoveArea : public Component {
  ENGINE_TYPE(LevelZiplineSeatMoveArea);

 public:
  /// Beyond the ends, the height of the nearer end.
  float EvaluateYPosition(float xPosition) const;

 protected:
  void OnCreate() override;

 private:
  void CreateGroupDataList();

  // Settings
  std::vector<Ref<LevelZiplineSeatBezierGroup>> _bezierGroups;

  std::vector<LevelZiplineSeatBezierGroupData> _groups;
};

}  // namespace game
