#pragma once

#include <vector>

#include "framework/mivo.h"

namespace engine {
class RectTransform;
class Sprite;
class SpriteImage;
}  // namespace engine

namespace mivo {

/// The rank beside an item of a numbered row, taken from the item's place in the row.
class LibraryNumberedComponent : public Component {
  ENGINE_TYPE(LibraryNumberedComponent);

 public:
  void SetProperNumber();
  /// Puts the rank on the right of its game, where a right-to-left reader meets it first. The top-ten badge keeps to
  /// the picture's upper left corner, and the other badges to their own corners.
  void StandRightToLeft();

 private:
  // Settings
  Ref<SpriteImage> _number;
  Ref<RectTransform> _picture;
  Ref<RectTransform> _top10;
  /// The first for the first item.
  std::vector<Shared<Sprite>> _numbersSprites;
};

}  // namespace mivo
