/*
 * Prices items by picture size and totals them on a display, fed from two sides. The counter waits
 * for the cashier's gesture before it adds a price, while the hand scanner adds it at once and
 * beeps afterwards. Both go through the monitor's AddMoneyFromItem, and a card bleep clears the
 * total.
 */
#include "game/content/supermarket/level_cash_register.h"

#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/animation.h"
#include "engine/text/world_text.h"
#include "framework/sound/sound_manager.h"
#include "game/behaviours/drag_actions/tools/level_bleep_on_enter_element.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/areas/special/level_drag_action_area.h"
#include "game/level/characters/level_character.h"
#include "game/level/items/level_item.h"

namespace game {

REGISTER_COMPONENT(LevelCashRegisterMonitor, Component, _cardsScanner, _textMesh, _maxDigitsCount);
REGISTER_COMPONENT(LevelCashRegisterCharacterHandler, Component);
REGISTER_COMPONENT(LevelCashRegister, Component, _monitor, _dropArea, _character);
REGISTER_COMPONENT(LevelCashRegisterScanner, Component, _monitor, _dragActionArea, _spriteRenderer, _onSprite,
                   _offSprite, TIME_BETWEEN_SCANS);

namespace {

constexpr std::string_view kBeepSound = "Scanner_Z1B4L1_beep_sound";
constexpr std::string_view kScanningAnimation = "CA/Scanner/Scanning_Loop";
constexpr std::string_view kScanningEvent = "Supermarket/Scanner/Scanning_Loop";
constexpr float kBeepDelay = 0.3f;
/// Pictures are measured in whole pixels: this keeps an exact price from rounding up a step.
constexpr float kPriceTolerance = 1e-4f;

}  // namespace

int LevelCashRegisterMonitor::GetPrice(const LevelItem& item) {
  const Vector2 size = item.GetSpriteLocalBounds().GetSize();
  // A 1 by 1 picture costs exactly 2; without the tolerance, a product slightly above 2 would be
  // rounded up to 3.
  return static_cast<int>(std::ceil(size.x * size.y * 2 - kPriceTolerance));
}

void LevelCashRegisterMonitor::OnCreate() {
  if (_cardsScanner) _cardsScanner->OnBleepAction.Add(this, &LevelCashRegisterMonitor::OnBleep);
}

void LevelCashRegisterMonitor::AddMoney(int amount) {
  _currentMoneyAmount += amount;
  std::string text = std::to_string(_currentMoneyAmount);
  // Just the text is cut: with five digits, 123456 shows as 12345 while the full amount goes on
  // being added to.
  if (_maxDigitsCount > 0 && std::ssize(text) > _maxDigitsCount) text.resize(_maxDigitsCount);
  _textMesh->SetText(text);
}

void LevelCashRegisterMonitor::OnBleep(LevelDragActionByTagItemHandler& /*card*/) {
  _currentMoneyAmount = 0;
  _textMesh->SetText("");
}

void LevelCashRegisterCharacterHandler::OnCreate() {
  // The handler has to sit on the same object as the character.
  _character = GetComponent<LevelCharacter>();
  _character->OnSpineEventAction.Add(this, &LevelCashRegisterCharacterHandler::OnSpineEvent);
}

void LevelCashRegisterCharacterHandler::PlayScanningAnimation() {
  LevelCharacterAnimator& animator = _character->GetAnimator();
  animator.SetAnimation(kScanningAnimation, false, true);
  animator.AddAnimation("Idle_Stand_1", true);
}

void LevelCashRegisterCharacterHandler::OnSpineEvent(const AnimationEvent& event) {
  // The beep follows an event of the animation, not a timer, so it stays in step with the gesture.
  if (event.name == kScanningEvent) SoundManager::instance->Play(kBeepSound);
}

void LevelCashRegister::OnCreate() { _dropArea->OnItemEndDropAction.Add(this, &LevelCashRegister::OnItemEndDrop); }

void LevelCashRegister::OnItemEndDrop(LevelItem& item) {
  // Drops the pending price of an earlier item. If items land at 0 and 0.2 seconds, just the
  // second is priced, at 0.5.
  Tween::CancelAll(GetObject());
  if (_character) _character->PlayScanningAnimation();
  Tween::After(this, SCAN_SECONDS, [this, item = Ref<LevelItem>(item)] {
    // The item may be gone by the time the delay ends, so the reference is tested again.
    if (_monitor && item) _monitor->AddMoneyFromItem(*item);
  });
}

void LevelCashRegisterScanner::OnCreate() {
  _dragActionArea->SetFilter([](LevelItem& item) { return !item.IsCharacter(); });
  _dragActionArea->OnItemEnterAction.Add(this, &LevelCashRegisterScanner::OnItemEnter);
}

void LevelCashRegisterScanner::OnItemEnter(LevelItem& item) {
  const float now = Time::GetTime();
  // With a spacing of 1, after a scan at 10.0 an entry at 10.8 is ignored and does not extend the
  // wait; one at 11.1 scans.
  if (now - _lastScanTime <= TIME_BETWEEN_SCANS) return;
  _lastScanTime = now;
  ScanItem(item);
}

void LevelCashRegisterScanner::ScanItem(LevelItem& item) {
  // Cancels an earlier beep still pending, which would otherwise switch the sprite off too early
  // for this scan.
  _bleepTweenID.Cancel();
  _monitor->AddMoneyFromItem(item);
  _spriteRenderer->SetSprite(_onSprite);
  _bleepTweenID = Tween::After(this, kBeepDelay, [this] {
    SoundManager::instance->Play(kBeepSound);
    _spriteRenderer->SetSprite(_offSprite);
    _bleepTweenID = {};
  });
}

}  // namespace game
