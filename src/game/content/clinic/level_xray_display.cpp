/*
 * Keeps a light box and the photos on it in step. A drop on the area lights the box and, if the
 * item has the photo component, the photo as well; a pick-up darkens the photo, and the box too
 * once its area has no children left. In both classes one setter changes the flag and the sprite
 * together, and loading goes through that same setter, so the saved flag is enough to restore the
 * look.
 */
#include "game/content/clinic/level_xray_display.h"

#include "engine/render/sprite_renderer.h"
#include "game/core/persistence/records/value_records.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/items/level_item.h"

namespace game {

REGISTER_COMPONENT(LevelXrayDisplay, Component, _spriteRenderer, _XrayDropArea, _onSprite, _offSprite);
REGISTER_COMPONENT(LevelXrayPhotoItemHandler, Component, _levelItem, _offSprite, _onSprite);

namespace {

/// Both classes save under this key, as saved files already do: they never share an object.
constexpr std::string_view kRecordKey = "LevelXrayDisplay";

}  // namespace

void LevelXrayDisplay::OnCreate() {
  _XrayDropArea->OnItemEndDropAction.Add(this, &LevelXrayDisplay::OnXrayPhotoEndDrop);
  _XrayDropArea->OnItemPickUpAction.Add(this, &LevelXrayDisplay::OnXrayPhotoPickUp);
}

void LevelXrayDisplay::OnXrayPhotoEndDrop(LevelItem& item) {
  SetOn(true);
  if (const Ref<LevelXrayPhotoItemHandler> photo = item.GetComponent<LevelXrayPhotoItemHandler>())
    photo->SetSprite(true);
}

void LevelXrayDisplay::OnXrayPhotoPickUp(LevelItem& item) {
  // The count must already be without the item that was picked up. With two photos hung, lifting
  // one leaves a count of 1 and the box stays lit.
  if (_XrayDropArea->GetObject().GetChildCount() == 0) SetOn(false);
  if (const Ref<LevelXrayPhotoItemHandler> photo = item.GetComponent<LevelXrayPhotoItemHandler>())
    photo->SetSprite(false);
}

void LevelXrayDisplay::SetOn(bool isOn) {
  _isOn = isOn;
  _spriteRenderer->SetSprite(isOn ? _onSprite : _offSprite);
}

PersistentData LevelXrayDisplay::GetPersistentData() { return PDUtils::AddData({}, BoolPD{_isOn}, kRecordKey); }

void LevelXrayDisplay::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  // With no record, the flag and the sprite stay as they are.
  if (const auto saved = PDUtils::TryGetDataIfExists<BoolPD>(allData, kRecordKey)) SetOn(saved->value);
}

void LevelXrayPhotoItemHandler::SetSprite(bool isOn) {
  _isOn = isOn;
  _levelItem->SetSprite(isOn ? _onSprite : _offSprite);
}

PersistentData LevelXrayPhotoItemHandler::GetPersistentData() {
  return PDUtils::AddData({}, BoolPD{_isOn}, kRecordKey);
}

void LevelXrayPhotoItemHandler::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  if (const auto saved = PDUtils::TryGetDataIfExists<BoolPD>(allData, kRecordKey)) SetSprite(saved->value);
}

}  // namespace game
