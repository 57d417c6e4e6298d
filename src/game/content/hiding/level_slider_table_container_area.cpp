/*
 * Shrinks and grows the items in a drop area as sliders move, so that they vanish behind closed
 * panels or covers. Both classes listen for the start of a slider's animation and read the open
 * state from its destination, so the items change along with the slider. The table combines two
 * sliders. The stash follows one and saves its last destination, which must be restored before
 * OnLevelPostInit applies the scale.
 */
#include "game/content/hiding/level_slider_table_container_area.h"

#include "game/core/persistence/records/value_records.h"
#include "game/level/items/level_item.h"

namespace game {

namespace {

constexpr float kTableSeconds = 0.5f;
constexpr float kStashSeconds = 0.15f;
constexpr std::string_view kStashKey = "LevelStashArea";

}  // namespace

REGISTER_COMPONENT(LevelSliderTableContainerArea, LevelContainerArea, _leftSlider, _rightSlider);
REGISTER_COMPONENT(LevelStashArea, LevelDropArea, _cover);

void LevelSliderTableContainerArea::OnCreate() {
  LevelContainerArea::OnCreate();
  _leftSlider->OnSliderBeginAnimationAction.Add(this, &LevelSliderTableContainerArea::OnLeftSliderBeginAnimation);
  _rightSlider->OnSliderBeginAnimationAction.Add(this, &LevelSliderTableContainerArea::OnRightSliderBeginAnimation);
}

void LevelSliderTableContainerArea::OnLevelPostInit() {
  LevelContainerArea::OnLevelPostInit();
  _isLeftOpen = _leftSlider->IsExactlyAtMin();
  _isRightOpen = _rightSlider->IsExactlyAtMax();
  // A table with both panels open leaves the items at their own scale; otherwise they snap to
  // zero, with no tween as the level starts.
  if (!_isLeftOpen || !_isRightOpen) AnimateChildrenItems(false, true);
}

void LevelSliderTableContainerArea::OnLeftSliderBeginAnimation(SliderDestinationType destination) {
  _isLeftOpen = destination == SliderDestinationType::Min;
  OnPanelBeginAnimation(_isLeftOpen, _isRightOpen);
}

void LevelSliderTableContainerArea::OnRightSliderBeginAnimation(SliderDestinationType destination) {
  _isRightOpen = destination == SliderDestinationType::Max;
  OnPanelBeginAnimation(_isRightOpen, _isLeftOpen);
}

void LevelSliderTableContainerArea::OnPanelBeginAnimation(bool isOpening, bool isOtherOpen) {
  // One closing panel is enough to hide the items, but an opening one shows them only if the other
  // is open already. With the left open and the right shut, opening the right makes them grow.
  if (!isOpening) return AnimateChildrenItems(false, false);
  if (isOtherOpen) AnimateChildrenItems(true, false);
}

void LevelSliderTableContainerArea::AnimateChildrenItems(bool visible, bool snap) {
  const float scale = visible ? 1 : 0;
  for (const Ref<LevelItem>& item : GetImmediateChildrenItems()) {
    if (snap) {
      item->GetObject().SetLocalScale({scale, scale});
      continue;
    }
    // Stops a scale tween still running from the last move, which would pull against the new one.
    Tween::CancelAll(item->GetObject());
    Tween::Scale(item, scale, kTableSeconds);
  }
}

void LevelStashArea::OnCreate() {
  LevelDropArea::OnCreate();
  _cover->OnSliderBeginAnimationAction.Add(this, &LevelStashArea::OnSliderBeginAnimation);
}

void LevelStashArea::OnSliderBeginAnimation(SliderDestinationType destination) {
  _lastDestinationType = destination;
  _tweenID.Cancel();
  const bool isOpening = destination == SliderDestinationType::Max;
  _tweenID = Tween::Value(this, isOpening ? 0 : 1, isOpening ? 1 : 0, kStashSeconds)
                 .OnUpdate(this, [items = GetImmediateChildrenItems()](float value) {
                   for (const Ref<LevelItem>& item : items)
                     if (item) item->GetObject().SetLocalScale({value, value});
                 });
}

void LevelStashArea::OnLevelPostInit() {
  LevelDropArea::OnLevelPostInit();
  // Without saved data the items keep the scale they were placed with.
  if (!_hasPD) return;
  const float scale = _lastDestinationType == SliderDestinationType::Max ? 1 : 0;
  for (const Ref<LevelItem>& item : GetImmediateChildrenItems()) item->GetObject().SetLocalScale({scale, scale});
}

PersistentData LevelStashArea::GetPersistentData() {
  return PDUtils::AddData({}, BoolPD{_lastDestinationType == SliderDestinationType::Max}, kStashKey);
}

void LevelStashArea::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetData<BoolPD>(allData, kStashKey);
  if (!saved) return;
  _hasPD = true;
  _lastDestinationType = saved->value ? SliderDestinationType::Max : SliderDestinationType::Min;
}

}  // namespace game
