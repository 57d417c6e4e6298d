#pragma once

#include "game/behaviours/food/level_item_drop_area_handler.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class LevelCookableItemHandler;
class LevelFryArea;

/// A pan. On a hot plate it sizzles, and cooks the first thing in it.
class LevelFryApplianceHandler : public LevelItemDropAreaHandler {
  ENGINE_TYPE(LevelFryApplianceHandler);

 public:
  void TryFry();
  void StopFry();

 private:
  void OnLevelPostInit() override;
  void OnItemDropInsideMyDropAreaInternal(LevelItem&) override { TryFry(); }
  void OnItemPickUpFropMyDropAreaInternal(LevelItem&) override { StopFry(); }
  void OnBeginDrag() override;
  void OnEndLand(Ref<LevelDropArea> area) override;

  Routine Fry(Ref<LevelCookableItemHandler> food);

  // Settings
  /// A looping stream whose emission is switched.
  Ref<ParticleSystem> _particleSystem;

  Ref<LevelFryArea> _currentFryArea;
  RoutineHandle _fryCoroutine;
};

}  // namespace game
