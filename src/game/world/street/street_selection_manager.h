#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/core/interaction/game_ui_element.h"
#include "game/world/street/world_maker_data_manager.h"

namespace engine {
class CanvasGroup;
class FocusEffect;
class FocusPoint;
class HorizontalLayout;
class SnapScroll;
}  // namespace engine

namespace game {

class StreetHouseLayout;

/// The row of house layouts that is shown over an empty plot. The one in the middle is built at a tap.
class StreetSelectionManager : public Component {
  ENGINE_TYPE(StreetSelectionManager);

 public:
  void Init() { SetParametersForIpadIfNeeded(); }
  /// Shown, it glides in from the right.
  void SelectionSetActive(bool isActive);
  void MoveToHouseLayout(FocusPoint& point, bool isMovingRight);
  Ref<FocusPoint> GetCenteredHouseLayout() const;

 private:
  void SetParametersForIpadIfNeeded();

  // Settings
  Ref<SnapScroll> _houseLayoutSelection;
  Ref<CanvasGroup> _canvasGroup;
  Ref<HorizontalLayout> _content;
  std::vector<Ref<StreetHouseLayout>> _houseLayouts;
};

/// One layout of the row.
class StreetHouseLayout : public GameUIElement, public IPointerClickHandler {
  ENGINE_TYPE(StreetHouseLayout);

 public:
  FocusEffect& GetFocusEffect() const { return *_focusEffect; }
  void OnPointerClick(const PointerEvent& event) override;

 private:
  // Settings
  WorldMakerBuildingType _worldMakerBuildingType = WorldMakerBuildingType::None;
  Ref<FocusPoint> _dynamicScrollPoint;
  Ref<FocusEffect> _focusEffect;
};

}  // namespace game
