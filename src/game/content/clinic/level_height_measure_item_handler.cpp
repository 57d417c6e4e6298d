#include "game/content/clinic/level_height_measure_item_handler.h"

#include "engine/text/world_text.h"
#include "game/core/persistence/records/value_records.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/items/level_item.h"
#include "game/level/manager/level_manager.h"

namespace game {

REGISTER_COMPONENT(LevelHeightMeasureItemHandler, Component, _movingGameObject, _dropArea, _textMesh, _factor);

namespace {

/// Saved files hold the reading under this key.
constexpr std::string_view kRecordKey = "LevelXrayDisplay";

/// At most one decimal, and none when it is 0.
std::string FormatReading(float value) {
  std::string text = fmt::format("{:.1f}", value);
  if (text.ends_with(".0")) text.resize(text.size() - 2);
  return text == "-0" ? "0" : text;
}

}  // namespace

void LevelHeightMeasureItemHandler::OnCreate() {
  _dropArea->OnItemEndDropAction.Add(this, &LevelHeightMeasureItemHandler::SetScaleHeight);
  _dropArea->OnItemPickUpAction.Add(this, &LevelHeightMeasureItemHandler::DeleteText);
  LevelManager::OnPostInitAction.Add(this, &LevelHeightMeasureItemHandler::OnLevelPostInit);
}

void LevelHeightMeasureItemHandler::SetScaleHeight(LevelItem& item) {
  const float top = item.GetMyRenderer()->GetBounds().GetMax().y;
  _tween.Cancel();
  _tween = Tween::MoveY(_movingGameObject, top, SLIDE_SECONDS);
  // Measured from the platform, so that whoever stands on it reads the same wherever the scale stands in the place.
  _weight = (top - _dropArea->GetObject().GetPosition().y) * _factor;
  ShowWeight();
}

void LevelHeightMeasureItemHandler::DeleteText(LevelItem&) { _textMesh->SetText(""); }

void LevelHeightMeasureItemHandler::ShowWeight() { _textMesh->SetText(FormatReading(_weight)); }

PersistentData LevelHeightMeasureItemHandler::GetPersistentData() {
  return PDUtils::AddData({}, FloatPD{_weight}, kRecordKey);
}

void LevelHeightMeasureItemHandler::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetDataIfExists<FloatPD>(allData, kRecordKey);
  _weight = saved ? saved->value : 0;
}

void LevelHeightMeasureItemHandler::OnLevelPostInit() {
  // Saved characters are back on the platform only now.
  if (_dropArea->GetFirstChildItem()) ShowWeight();
}

}  // namespace game
