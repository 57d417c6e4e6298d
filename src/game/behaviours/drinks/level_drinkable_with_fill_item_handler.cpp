/*
 * Moves a liquid object up and down to show a cup filling and emptying. Two flags describe the
 * cup: _isFull flips as a tween starts, while the liquid's active state lasts until an emptying is
 * over, so they differ while the liquid sinks. Fills, sips and restores share the one _flow tween,
 * and each ends the running one, with its completion, before it changes anything. SnapToState has
 * to run before the first tween, because it records the full position.
 */
#include "game/behaviours/drinks/level_drinkable_with_fill_item_handler.h"

#include "engine/render/sprite_renderer.h"
#include "game/core/light/lit_sprite_renderer.h"
#include "game/core/persistence/records/kitchen_records.h"
#include "game/level/items/level_item.h"

namespace game {

REGISTER_COMPONENT(LevelDrinkableWithFillItemHandler, LevelDrinkableItemHandler, _liquid, _startFull, _isTransparent);

namespace {
/// How far the liquid of an opaque cup sinks to be out of sight.
constexpr float kRimDepth = 0.1f;
}  // namespace

void LevelDrinkableWithFillItemHandler::OnCreate() {
  LevelDrinkableItemHandler::OnCreate();
  // One that was hidden until now may have been restored already.
  if (_fullPosition) return;
  // Read from the sprite so that the colour is known, and can be saved, before the first fill.
  if (const auto sprite = _liquid->GetComponent<SpriteRenderer>()) _liquidColor = sprite->GetColor();
  SnapToState(_startFull);
}

void LevelDrinkableWithFillItemHandler::OnActivate() {
  LevelDrinkableItemHandler::OnActivate();
  List.push_back(this);
}

void LevelDrinkableWithFillItemHandler::OnDeactivate() {
  LevelDrinkableItemHandler::OnDeactivate();
  RemoveFirst(List, this);
}

void LevelDrinkableWithFillItemHandler::TryDropInteractionWithCharacter(LevelCharacter& character, bool& didInteract) {
  // An empty cup goes into the hand instead of being drunk. One that is still emptying gets
  // neither: its liquid shows, so it is not handed over, and _isFull is already false, so it is
  // not drunk.
  if (!didInteract && !IsFull()) didInteract = GetMyLevelItem().TryPutInCharacterHand(character);
  LevelDrinkableItemHandler::TryDropInteractionWithCharacter(character, didInteract);
}

void LevelDrinkableWithFillItemHandler::SetLiquidColor(Color color) {
  _liquidColor = color;
  LitSpriteRenderer::Recolor(*_liquid, color);
}

void LevelDrinkableWithFillItemHandler::FillIfEmpty(Color color) {
  if (!IsFull()) PlayFillingTween(GENERAL_FILLING_TIME, color);
}

void LevelDrinkableWithFillItemHandler::PlayFillingTween(float duration, Color color, Callback<> onFinish) {
  // Has to come first: the completion of an interrupted emptying hides the liquid, which would
  // undo the SetActive below.
  _flow.Cancel(Completion::Run);
  _isFull = true;
  _liquid->SetActive(true);
  SetLiquidColor(color);
  _flow = Tween::MoveLocalY(_liquid, _fullPosition.value().y, duration)
              .OnStart(this, &LevelDrinkableWithFillItemHandler::OnFillingTweenStart)
              .OnComplete(this, [this, onFinish] {
                OnFillingTweenComplete();
                onFinish();
              });
}

void LevelDrinkableWithFillItemHandler::PlayEmptyingTween(float duration) {
  _flow.Cancel(Completion::Run);
  // Cleared at the start, so that a second sip is refused while the liquid is still sinking.
  _isFull = false;
  _flow = Tween::MoveLocalY(_liquid, GetEmptyLiquidYPosition(), duration)
              .OnStart(this, &LevelDrinkableWithFillItemHandler::OnEmptyingTweenStart)
              .OnComplete(this, [this] {
                _liquid->SetActive(false);
                OnEmptyingTweenComplete();
              });
}

void LevelDrinkableWithFillItemHandler::SnapToState(bool isFull) {
  _flow.Cancel(Completion::Run);
  // Recorded once, before the liquid is moved from its placed position. Until then, value() on it
  // throws in the tween methods.
  if (!_fullPosition) _fullPosition = _liquid->GetLocalPosition();
  _isFull = isFull;
  _liquid->SetActive(isFull);
  _liquid->SetLocalPosition(Vector2(_fullPosition->x, isFull ? _fullPosition->y : GetEmptyLiquidYPosition()));
}

float LevelDrinkableWithFillItemHandler::GetEmptyLiquidYPosition() const {
  // With a full height of 0.5, an opaque cup's liquid sinks to 0.4 and a transparent cup's to 0.
  return _isTransparent ? 0 : _fullPosition.value().y - kRimDepth;
}

PersistentData LevelDrinkableWithFillItemHandler::GetPersistentData() {
  // A save in the middle of a tween holds the state that the tween leads to, not the height
  // reached.
  return PDUtils::AddData({}, LevelDrinkableWithFillItemHandlerPD{_isFull, _liquidColor});
}

void LevelDrinkableWithFillItemHandler::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetData<LevelDrinkableWithFillItemHandlerPD>(allData);
  if (!saved) return;
  // This also sets _fullPosition, the mark by which a later OnCreate knows not to go back to
  // _startFull.
  SnapToState(saved->isFull);
  SetLiquidColor(saved->color);
}

}  // namespace game
