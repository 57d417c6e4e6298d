#pragma once

#include "engine/tween/tween.h"
#include "game/game.h"

namespace engine {
class Sprite;
class SpriteRenderer;
class WorldText;
struct AnimationEvent;
}  // namespace engine

namespace game {

class LevelCharacter;
class LevelDragActionArea;
class LevelDragActionByTagItemHandler;
class LevelDropArea;
class LevelItem;
class LevelBleepOnEnterElement;

/// The till's display. It adds up a price for every item scanned, and a card passed over its reader pays the lot.
class LevelCashRegisterMonitor : public Component {
  ENGINE_TYPE(LevelCashRegisterMonitor);

 public:
  /// An item's price grows with the area of its picture: one 1 by 0.75 costs 2.
  static int GetPrice(const LevelItem& item);

  int GetMoneyAmount() const { return _currentMoneyAmount; }
  void AddMoneyFromItem(const LevelItem& item) { AddMoney(GetPrice(item)); }
  void AddMoney(int amount);
  /// A card was passed over the reader.
  void OnBleep(LevelDragActionByTagItemHandler& card);

 private:
  void OnCreate() override;

  // Settings
  Ref<LevelBleepOnEnterElement> _cardsScanner;
  Ref<WorldText> _textMesh;
  /// A longer total shows only its leading digits. 0 shows all.
  int _maxDigitsCount = 5;

  int _currentMoneyAmount = 0;
};

/// The cashier at the till: plays the scanning gesture, and beeps when its hands pass the scanner.
class LevelCashRegisterCharacterHandler : public Component {
  ENGINE_TYPE(LevelCashRegisterCharacterHandler);

 public:
  void PlayScanningAnimation();

 private:
  void OnCreate() override;
  void OnSpineEvent(const AnimationEvent& event);

  Ref<LevelCharacter> _character;
};

/// The counter of a till: whatever lands on it the cashier scans, and its price goes onto the display.
class LevelCashRegister : public Component {
  ENGINE_TYPE(LevelCashRegister);

 public:
  /// The cashier takes that long over an item; a later one that lands in the meantime is scanned instead.
  static constexpr float SCAN_SECONDS = 0.3f;

 private:
  void OnCreate() override;
  void OnItemEndDrop(LevelItem& item);

  // Settings
  Ref<LevelCashRegisterMonitor> _monitor;
  Ref<LevelDropArea> _dropArea;
  Ref<LevelCashRegisterCharacterHandler> _character;
};

/// The hand scanner's window: an item dragged over it beeps and is priced, once a second at most.
class LevelCashRegisterScanner : public Component {
  ENGINE_TYPE(LevelCashRegisterScanner);

 public:
  void ScanItem(LevelItem& item);

 private:
  void OnCreate() override;
  void OnItemEnter(LevelItem& item);

  // Settings
  Ref<LevelCashRegisterMonitor> _monitor;
  Ref<LevelDragActionArea> _dragActionArea;
  Ref<SpriteRenderer> _spriteRenderer;
  Shared<Sprite> _onSprite;
  Shared<Sprite> _offSprite;
  float TIME_BETWEEN_SCANS = 1;

  /// Long enough ago that the first item scans.
  float _lastScanTime = -1000;
  Tween _bleepTweenID;
};

}  // namespace game
