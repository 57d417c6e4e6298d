#pragma once

#include "engine/tween/tween.h"
#include "game/level/areas/special/level_drag_action_area.h"

namespace game {

class LevelCharacter;
class LevelDropArea;

/// Shows some objects and hides others while an item is dragged over an area, with a sound a moment after it comes.
class LevelActionOnItemEnter : public Component {
  ENGINE_TYPE(LevelActionOnItemEnter);

 protected:
  void OnCreate() override;

  virtual void OnItemEnter(LevelItem& item);
  virtual void OnItemExit(LevelItem& item, LevelDragActionArea::ExitReasonType reason);
  void CancelPendingSound() { _bleepTweenID.Cancel(); }

  // Settings
  Ref<LevelDragActionArea> _dragActionArea;

 private:
  // Settings
  std::vector<Ref<SceneObject>> _onEnterGameObjects;
  std::vector<Ref<SceneObject>> _onExitGameObjects;
  std::string _soundName;

  Tween _bleepTweenID;
};

/// The security gate by a shop's door. It rings when a character is carried through with something in hand, and one
/// let go inside the ringing gate looks about, scared.
class LevelStoreAlarm : public LevelActionOnItemEnter {
  ENGINE_TYPE(LevelStoreAlarm);

 public:
  bool IsAlarmOn() const { return isAlarmOn; }
  static bool IsCharHoldingItem(LevelCharacter& character);
  bool OnCharacterEndDropAnimation(LevelItem& item);

 private:
  void OnCreate() override;
  void OnItemEnter(LevelItem& item) override;
  void OnItemExit(LevelItem& item, LevelDragActionArea::ExitReasonType reason) override;

  // Settings
  Ref<LevelDropArea> _alarmArea;

  bool isAlarmOn = false;
};

}  // namespace game
