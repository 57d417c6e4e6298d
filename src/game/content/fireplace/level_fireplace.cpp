/*
 * Slides a fireplace and its wall panel between shut and open, driven by two buttons. A click
 * lights the button and calls SetState, which locks the buttons and starts a tween; the tween
 * feeds PlaceAt and finishes in OnMoved, where the buttons are freed and the undroppable area is
 * switched. Loading a save skips the tween and places an open fireplace directly.
 */
#include "game/content/fireplace/level_fireplace.h"

#include "engine/render/sprite_renderer.h"
#include "game/level/areas/level_undroppable_area.h"

namespace game {

REGISTER_COMPONENT(LevelFireplace, Component, _undroppableArea, _wallCover, _buttons);
REGISTER_COMPONENT(LevelFireplaceButton, Component, _buttonType, _fireplace, _spriteRenderer, _offSprite, _onSprite);

// _isOpen takes the new value before anything moves, so a save made during the two seconds of
// travel stores where the fireplace is going. Any type other than Open counts as shutting.
void LevelFireplace::SetState(FireplaceButtonType type) {
  for (const Ref<LevelFireplaceButton>& button : _buttons) button->SetInteractable(false);
  _isOpen = type == FireplaceButtonType::Open;
  Animate(type);
}

void LevelFireplace::Animate(FireplaceButtonType type) {
  // Two tweens must not drive PlaceAt at once, so a running one is dropped first. The new one
  // starts from a full end, 0 or 1, and not from the present position.
  _tween.Cancel();
  const bool opens = type == FireplaceButtonType::Open;
  _tween = Tween::Value(GetObject(), opens ? 0.0f : 1.0f, opens ? 1.0f : 0.0f, MOVE_SECONDS)
               .OnUpdate(this, [this](float value) { PlaceAt(std::clamp(value, 0.0f, 1.0f)); })
               .OnComplete(this, [this, type] { OnMoved(type); });
}

// Both parts follow the one value and so stay in step, and x is kept as laid out. At 0.5 the
// fireplace is at y = -3.25 * 0.5 = -1.625 and the cover at 3.495 + 2.655 * 0.5 = 4.8225.
void LevelFireplace::PlaceAt(float openness) {
  GetObject().SetLocalPosition3D({GetObject().GetLocalPosition().x, -OPEN_DROP * openness, 0});
  _wallCover->SetLocalPosition3D({_wallCover->GetLocalPosition().x, COVER_CLOSED_Y + COVER_RISE * openness, 0});
}

void LevelFireplace::OnMoved(FireplaceButtonType type) {
  for (const Ref<LevelFireplaceButton>& button : _buttons) {
    button->ResetStateIfNeeded(type);
    button->SetInteractable(true);
  }
  // Waits for the end of the move, so when opening, the area still blocks drops until the
  // fireplace is fully down.
  _undroppableArea->SetEnabled(!_isOpen);
}

PersistentData LevelFireplace::GetPersistentData() { return PDUtils::AddData({}, LevelFireplacePD{_isOpen}); }

void LevelFireplace::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetData<LevelFireplacePD>(allData);
  // Without saved data the fireplace stays as the scene laid it out.
  if (!saved) return;
  _isOpen = saved->isOpen;
  // Nothing is placed for a shut save, which relies on the scene being laid out shut.
  if (_isOpen) PlaceAt(1);
  // An open fireplace must not keep the area that stands in for the wall over it.
  _undroppableArea->SetEnabled(!_isOpen);
}

void LevelFireplaceButton::OnPointerClick(const PointerEvent& event) {
  if (event.dragging || !_isInteractable) return;
  _spriteRenderer->SetSprite(_onSprite);
  // SetState locks this button too, so a second click during the move stops at the check above.
  _fireplace->SetState(_buttonType);
}

void LevelFireplaceButton::ResetStateIfNeeded(FireplaceButtonType type) {
  // Both buttons are called after a move, and the type picks out the one that started it.
  if (type == _buttonType) _spriteRenderer->SetSprite(_offSprite);
}

}  // namespace game
