#pragma once

#include <vector>

#include "framework/mivo.h"

namespace engine {
class Sprite;
class SpriteImage;
}  // namespace engine

namespace mivo {

/// The rank beside an item of a numbered row, taken from the item's place in the row.
class LibraryNumberedComponent : public Component {
  ENGINE_TYPE(LibraryNumberedComponent);

 public:
  void SetProperNumber();

 private:
  // Settings
  Ref<SpriteImage> _number;
  /// The first for the first item.
  std::vector<Shared<Sprite>> _numbersSprites;
};

}  // namespace mivo
