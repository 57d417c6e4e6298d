#pragma once

#include "game/level/areas/rest/level_sit_area.h"

namespace game {

class LevelZiplineSeat;

/// The board of a zipline's seat: whoever sits down on it rides to the far end.
class LevelZiplineSeatArea : public LevelSitArea {
  ENGINE_TYPE(LevelZiplineSeatArea);

 public:
  void OnCharacterEndDrop(LevelCharacter& character) override;

 private:
  // Settings
  Ref<LevelZiplineSeat> _ziplineSeat;
};

}  // namespace game
