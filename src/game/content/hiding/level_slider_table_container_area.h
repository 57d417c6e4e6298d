#pragma once

#include "engine/tween/tween.h"
#include "game/behaviours/controls/level_slider.h"
#include "game/core/persistence/has_persistent_data.h"
#include "game/level/areas/drop/level_container_area.h"

namespace game {

/// The inside of a table behind two sliding panels. What lies there shows only while both panels are open.
class LevelSliderTableContainerArea : public LevelContainerArea {
  ENGINE_TYPE(LevelSliderTableContainerArea);

 public:
  void AnimateChildrenItems(bool visible, bool snap);

 protected:
  void OnCreate() override;
  void OnLevelPostInit() override;

 private:
  void OnLeftSliderBeginAnimation(SliderDestinationType destination);
  void OnRightSliderBeginAnimation(SliderDestinationType destination);
  void OnPanelBeginAnimation(bool isOpening, bool isOtherOpen);

  // Settings
  Ref<LevelSlider> _leftSlider;
  Ref<LevelSlider> _rightSlider;

  /// The left panel opens towards its minimum, the right one towards its maximum.
  bool _isLeftOpen = false;
  bool _isRightOpen = false;
};

/// A hiding place under a sliding cover: what lies there grows in as the cover opens and shrinks away as it closes.
class LevelStashArea : public LevelDropArea, public IHasPersistentData {
  ENGINE_TYPE(LevelStashArea);

 public:
  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnCreate() override;
  void OnLevelPostInit() override;

 private:
  void OnSliderBeginAnimation(SliderDestinationType destination);

  // Settings
  Ref<LevelSlider> _cover;

  SliderDestinationType _lastDestinationType = SliderDestinationType::None;
  Tween _tweenID;
  bool _hasPD = false;
};

}  // namespace game
