/*
 * Shifts the areas of a stool and a table between two configured local positions as the item is
 * toggled. The base class keeps the state in _isOn, where on means unfolded, and the code here
 * only reads it. Clicks and loading therefore both run the base first and place the areas
 * afterwards.
 */
#include "game/content/camping/level_foldable_furniture.h"

namespace game {

namespace {

// An area that isn't set is skipped. The local z is written as 0 each time, so a depth given to
// the area elsewhere doesn't survive.
void Place(const Ref<SceneObject>& area, bool isOn, Vector2 unfolded, Vector2 folded) {
  if (area) area->SetLocalPosition3D({isOn ? unfolded : folded, 0});
}

}  // namespace

REGISTER_COMPONENT(LevelFoldableStool, LevelSimpleToggleableAudioItem, _restArea, _restAreaUnfoldedLocalPosition,
                   _restAreaFoldedLocalPosition, _dropArea, _dropAreaUnfoldedLocalPosition,
                   _dropAreaFoldedLocalPosition);
REGISTER_COMPONENT(LevelFoldableTable, LevelSimpleToggleableAudioItem, _dropArea, _dropAreaUnfoldedLocalPosition,
                   _dropAreaFoldedLocalPosition);

void LevelFoldableStool::OnPointerClickInternal(const PointerEvent& event) {
  LevelSimpleToggleableAudioItem::OnPointerClickInternal(event);
  SyncAreasPositions();
}

void LevelFoldableStool::SyncAreasPositions() {
  Place(_restArea, _isOn, _restAreaUnfoldedLocalPosition, _restAreaFoldedLocalPosition);
  Place(_dropArea, _isOn, _dropAreaUnfoldedLocalPosition, _dropAreaFoldedLocalPosition);
}

void LevelFoldableStool::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  LevelSimpleToggleableAudioItem::SetPersistentData(allData, sceneObjects);
  // Runs whether or not the base found saved data, so the areas match _isOn in either case.
  SyncAreasPositions();
}

void LevelFoldableTable::OnPointerClickInternal(const PointerEvent& event) {
  LevelSimpleToggleableAudioItem::OnPointerClickInternal(event);
  SyncAreasPositions();
}

void LevelFoldableTable::SyncAreasPositions() {
  Place(_dropArea, _isOn, _dropAreaUnfoldedLocalPosition, _dropAreaFoldedLocalPosition);
}

void LevelFoldableTable::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  LevelSimpleToggleableAudioItem::SetPersistentData(allData, sceneObjects);
  SyncAreasPositions();
}

}  // namespace game
