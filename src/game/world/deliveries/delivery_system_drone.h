#pragma once

#include "game/game.h"

namespace engine {
class SkeletonRenderer;
}

namespace game {

class GameSoundPlayer;
class LevelDropArea;
class LevelItem;

/// Hovers down from the top of the view with a box hanging below it, lets the box fall at the bottom and flies off.
class DeliverySystemDrone : public Component {
  ENGINE_TYPE(DeliverySystemDrone);

 public:
  static constexpr float FLIGHT_SECONDS = 1;
  static constexpr float DROP_Y = 0;

  /// The drone stays where it ends; the caller takes it away when it is done.
  void BringPackage(LevelItem& box, Callback<> onDone);

 private:
  void OnCreate() override;
  /// The drone is never saved, so what hangs from it would have nothing to be restored on.
  void ReleaseBeforeSave();
  void DropAndLeave(Callback<> onDone);

  // Settings
  Ref<SkeletonRenderer> _skeletonAnimation;
  Ref<LevelDropArea> _dropArea;
  Ref<GameSoundPlayer> _soundPlayer;
};

}  // namespace game
