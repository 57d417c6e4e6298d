#pragma once

#include "game/level/areas/rest/level_sit_area.h"

namespace game {

/// A seat that the sitter sinks into, such as a tub or a box: the part of the body inside it is drawn only inside the
/// level's masks, or only outside them.
class LevelMaskedSitArea : public LevelSitArea {
  ENGINE_TYPE(LevelMaskedSitArea);

 public:
  void OnCharacterBeginDrop(LevelCharacter& character) override;
  void OnCharacterPickUp(LevelCharacter& character) override;

 protected:
  void OnCreate() override;

 private:
  void MaskRestoredSitter();
  void SetMasked(LevelCharacter& character, bool isMasked) const;

  // Settings
  bool _isVisibleInsideMask = false;
};

}  // namespace game
