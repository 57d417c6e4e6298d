#pragma once

namespace engine {

/// What an element asks of a layout along one axis.
struct LayoutSize {
  /// It never gets less than this.
  float min = 0;
  /// It gets this much when there is room.
  float preferred = 0;
  /// Its share of the room left once everybody has their preferred size.
  float flexible = 0;
};

/// Shares a length among elements that stand in a line: minimums first, then evenly towards the preferred sizes, then
/// the rest by flexibility.
class LineShare {
 public:
  /// `total` is the sum of what the elements ask for.
  LineShare(const LayoutSize& total, float length);

  float LengthOf(const LayoutSize& element) const;
  /// The room that nobody takes; negative when the minimums overflow.
  float Spare() const { return _spare; }

 private:
  float _towardsPreferred = 1;
  float _perFlexible = 0;
  float _spare = 0;
};

}  // namespace engine
