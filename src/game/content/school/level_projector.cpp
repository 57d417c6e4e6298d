/*
 * Steps through the slides with one counter, _pictureIndex, which runs one ahead of the slide on
 * show; the shown slide is worked out from it and not stored. Two static events tell listeners
 * what happened: one follows each toggle and restore, the other is raised when a switched-on
 * projector moves. During a landing, a coroutine raises the second one every frame until the
 * landing ends.
 */
#include "game/content/school/level_projector.h"

#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"

namespace game {

REGISTER_COMPONENT(LevelProjector, LevelFoldableItem, _picture, _sprites);

void LevelProjector::OnCreate() {
  LevelItem::OnCreate();
  SetShouldJumpOnClick(false);
  SetShouldPerformBasicDropOnClick(false);
}

void LevelProjector::ToggleState() {
  const int count = GetSlideCount();
  // With three slides, the first tap switches on and leaves the counter at 1, the next two show
  // slides 1 and 2, and the counter wraps to 0. The fourth tap finds 0 and so toggles the base
  // class again, which switches off.
  if (_pictureIndex != 0 && _pictureIndex != count) {
    ShowSlide(_pictureIndex);
  } else {
    LevelFoldableItem::ToggleState();
  }
  ++_pictureIndex;
  if (_pictureIndex >= count) _pictureIndex = 0;
  // Switching off has just raised the counter to 1, so it goes back to 0. Slide 0 is put up now
  // because switching on does not call ShowSlide.
  if (!IsOn()) {
    _pictureIndex = 0;
    ShowSlide(0);
  }
  OnProjectorToggleStateAction(*this);
}

void LevelProjector::ShowSlide(int index) {
  if (IsValidIndex(_sprites, index)) _picture->SetSprite(_sprites[index]);
}

int LevelProjector::GetShownSlide() const {
  // With three slides, a counter of 2 means slide 1 is on show, and 0 means slide 2.
  if (!IsOn()) return 0;
  // Once the last slide is on show, the next tap switches off.
  return _pictureIndex == 0 ? std::max(GetSlideCount() - 1, 0) : _pictureIndex - 1;
}

int LevelProjector::GetActualSortingOrder() const {
  if (GetObject().GetParent()) {
    const SceneObject& root = GetObject().GetRoot();
    // The root's sorting group takes precedence over its renderer. The projector's own order
    // counts only if it has no parent or the root has neither.
    if (const Ref<SortingGroup> group = root.GetComponent<SortingGroup>()) return group->GetSortingOrder();
    if (const Ref<Renderer> renderer = root.GetComponent<Renderer>()) return renderer->GetSortingOrder();
  }
  return GetSortingOrder();
}

void LevelProjector::OnSyncPosition(Vector2 pointerPosition) {
  LevelFoldableItem::OnSyncPosition(pointerPosition);
  if (IsOn()) OnPictureSyncPositionAction(*this);
}

void LevelProjector::OnParentSyncPosition(LevelItem& parent, Vector2 pointerPosition) {
  LevelFoldableItem::OnParentSyncPosition(parent, pointerPosition);
  if (IsOn()) OnPictureSyncPositionAction(*this);
}

void LevelProjector::OnBeginLand(Ref<LevelDropArea> area) {
  LevelFoldableItem::OnBeginLand(area);
  StartLandingSyncIfNeeded();
}

void LevelProjector::OnParentBeginLand(LevelItem& parent, Ref<LevelDropArea> area) {
  LevelFoldableItem::OnParentBeginLand(parent, area);
  StartLandingSyncIfNeeded();
}

Ref<LevelDropArea> LevelProjector::OnEndLand() {
  Ref<LevelDropArea> area = LevelFoldableItem::OnEndLand();
  if (!_onLandCoroutine) return area;
  _onLandCoroutine.Stop();
  // One last event after the base class has finished the landing, so that listeners catch the
  // final position.
  if (IsOn()) OnPictureSyncPositionAction(*this);
  return area;
}

void LevelProjector::OnParentEndLand(LevelItem& parent, Ref<LevelDropArea> area) {
  LevelFoldableItem::OnParentEndLand(parent, area);
  _onLandCoroutine.Stop();
}

void LevelProjector::StartLandingSyncIfNeeded() {
  // A coroutine already running is kept, so that the event is not raised twice a frame.
  if (IsOn() && !_onLandCoroutine) _onLandCoroutine = StartRoutine(RaiseSyncEveryFrame());
}

Routine LevelProjector::RaiseSyncEveryFrame() {
  // Never ends by itself; OnEndLand or OnParentEndLand has to stop it.
  while (true) {
    OnPictureSyncPositionAction(*this);
    co_await NextFrame();
  }
}

PersistentData LevelProjector::GetPersistentData() {
  return PDUtils::AddData(LevelFoldableItem::GetPersistentData(),
                          LevelProjectorPD{std::clamp(GetShownSlide(), 0, MAX_SLIDES - 1)});
}

void LevelProjector::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  // The base class goes first, because IsOn below depends on the fold state.
  LevelFoldableItem::SetPersistentData(allData, sceneObjects);
  const auto saved = PDUtils::TryGetData<LevelProjectorPD>(allData);
  if (!saved) return;
  const int count = GetSlideCount();
  // The saved index may exceed the slides there are now: 7 with three slides becomes 2, the
  // counter becomes 0, and the next tap switches off.
  const int shown = IsOn() ? std::clamp(saved->pictureIndex, 0, std::max(count - 1, 0)) : 0;
  // The next tap goes on from the slide on show, rather than showing it again or switching off at once.
  _pictureIndex = IsOn() && count > 0 ? (shown + 1) % count : 0;
  ShowSlide(shown);
  OnProjectorToggleStateAction(*this);
}

}  // namespace game
