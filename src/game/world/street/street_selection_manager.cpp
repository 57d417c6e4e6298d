/*
 * Shows and hides the row of house layouts and turns a tap on it into a scroll or a choice. A tap
 * on a layout beside the middle only brings it there. A tap on the centred one hands its building
 * type to StreetManager, which the layouts reach through its static Instance.
 */
#include "game/world/street/street_selection_manager.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/focus_effect.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/snap_scroll.h"
#include "engine/ui/layout/line_layout.h"
#include "framework/sound/sound_manager.h"
#include "framework/utils/screen_type.h"
#include "game/world/street/street_manager.h"

namespace game {

REGISTER_COMPONENT(StreetSelectionManager, Component, _houseLayoutSelection, _canvasGroup, _content, _houseLayouts);
REGISTER_COMPONENT(StreetHouseLayout, GameUIElement, _worldMakerBuildingType, _dynamicScrollPoint, _focusEffect);

namespace {

constexpr float kFadeSeconds = 0.15f;
constexpr float kEntranceSeconds = 1.25f;
constexpr float kTabletFocusScale = 0.9f;
constexpr float kTabletBottomPadding = -12;

}  // namespace

void StreetSelectionManager::SetParametersForIpadIfNeeded() {
  if (Utils::GetScreenType() != ScreenType::LandscapeTablet) return;
  for (const Ref<StreetHouseLayout>& layout : _houseLayouts) layout->GetFocusEffect().SetMaxScale(kTabletFocusScale);
  _content->SetPadding(&Padding::bottom, kTabletBottomPadding);
}

void StreetSelectionManager::SelectionSetActive(bool isActive) {
  // A fade still under way is cancelled first, or the end of an earlier hide could deactivate a
  // row that has just been shown again.
  Tween::CancelAll(_canvasGroup);
  if (!isActive) {
    Tween::Fade(_canvasGroup, 0, kFadeSeconds).OnComplete(this, [this] { GetObject().SetActive(false); });
    return;
  }
  GetObject().SetActive(true);
  // The jump to the far end comes before the glide to the first point, and gives the row its way
  // in from the right. Without points there is neither glide nor sound, only the fade.
  _houseLayoutSelection->GetScrollView().SetNormalizedPosition({1, 0});
  if (const auto& points = _houseLayoutSelection->GetPoints(); !points.empty()) {
    _houseLayoutSelection->MoveTo(*points.front(), kEntranceSeconds);
    SoundManager::instance->Play("Swipe Left");
  }
  Tween::Fade(_canvasGroup, 1, kFadeSeconds);
}

void StreetSelectionManager::MoveToHouseLayout(FocusPoint& point, bool isMovingRight) {
  _houseLayoutSelection->MoveTo(point);
  SoundManager::instance->Play(isMovingRight ? "Swipe Right" : "Swipe Left");
}

Ref<FocusPoint> StreetSelectionManager::GetCenteredHouseLayout() const {
  return _houseLayoutSelection->GetFocusedPoint();
}

void StreetHouseLayout::OnPointerClick(const PointerEvent& event) {
  if (event.dragging || !StreetManager::Instance) return;
  StreetSelectionManager& selection = StreetManager::Instance->SelectionManager();
  const Ref<FocusPoint> centered = selection.GetCenteredHouseLayout();
  if (centered == _dynamicScrollPoint) return StreetManager::Instance->OnHouseLayoutClick(_worldMakerBuildingType);
  // Sibling order stands for left to right: from sibling 1 to a tapped sibling 3, 1 < 3 is a move
  // to the right. With nothing centred it counts as leftward, which affects only the sound.
  const bool isMovingRight = centered && centered->GetObject().GetSiblingIndex() < GetObject().GetSiblingIndex();
  selection.MoveToHouseLayout(*_dynamicScrollPoint, isMovingRight);
}

}  // namespace game
