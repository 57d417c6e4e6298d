#pragma once

#include "game/game.h"

namespace game {

class LevelCharacter;

/// The rectangle in which a character that is let go leaves the level for the phone.
class PhoneBody : public Component {
  ENGINE_TYPE(PhoneBody);

 public:
  /// With the character's id.
  static inline StaticEvent<int> OnCharacterConsumedAction;

  /// True when the character has gone, and its drag needs no ending.
  bool TryConsumeCharacter(LevelCharacter& character);
};

}  // namespace game
