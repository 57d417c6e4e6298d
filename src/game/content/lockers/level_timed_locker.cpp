/*
 * Runs a locker that opens with a card once its wait is over. The timer counts from _startingTime
 * and shows either the time left or the gift sprite. A card dropped on the slot is accepted only
 * if the locker may open, and toggles the door when its animation ends. Picking up the item inside
 * shuts the door and starts the next wait. The start time is saved, so the wait also runs on
 * between visits.
 */
#include "game/content/lockers/level_timed_locker.h"

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "engine/tween/tween.h"
#include "framework/sound/sound_manager.h"
#include "game/behaviours/spawners/level_spawn.h"
#include "game/behaviours/spawners/level_spawner.h"
#include "game/core/persistence/records/value_records.h"
#include "game/core/sound/play_sound.h"
#include "game/core/utils/wenzo_constants.h"
#include "game/level/items/level_item.h"
#include "game/level/level_utils.h"
#include "game/level/manager/level_manager.h"

namespace game {

REGISTER_COMPONENT(LevelLockerDoor, LevelDoor, _levelLocker);
REGISTER_COMPONENT(LevelTimedLocker, Component, _lockerDoor, _textMesh, _giftReadySprite, _interval);
REGISTER_COMPONENT(LevelTimedLockerSlot, LevelConsumerAreaBase, _timedLocker, _locker, _point, _soundName);
REGISTER_COMPONENT(LevelLockerCard, Component);
REGISTER_COMPONENT(LevelTimedLockerDropArea, LevelSingleItemDropArea, _lockerDoor);
REGISTER_COMPONENT(LevelTimedLockerSpawnKeyCard, LevelSpawnOnLevelPostInit, _spawner);

namespace {

constexpr std::string_view kTimerRoutine = "UpdateTimer";
constexpr float kCardToSlotSeconds = 0.2f;
constexpr float kCardInSeconds = 1;
constexpr float kCardInHeight = 0.8f;

}  // namespace

void LevelLockerDoor::ToggleState() {
  // The state flips first, so that the calls below and the listeners see the new one.
  _isOpen = !_isOpen;
  SyncObjects();
  // The same clunk both ways.
  if (!_offSound.empty()) PlaySoundThrough(nullptr, _offSound);
  ReleaseItemsOnClosedDoor();
  OnDoorChangeStateAction(_isOpen);
}

void LevelLockerDoor::CloseDoorAfterPickUp() {
  // A pick-up with the door already shut neither toggles it nor restarts the wait.
  if (!_isOpen) return;
  ToggleState();
  _levelLocker->ResetTimer();
}

void LevelTimedLocker::OnCreate() {
  _lockerDoor->CanOpenDoorAction.Add(this, [this] { return CanOpenDoor(); });
  LevelManager::OnPostInitAction.Add(this, &LevelTimedLocker::OnLevelPostInit);
}

void LevelTimedLocker::OnLevelPostInit() {
  if (!_hasPersistentData) {
    // So long ago that the first visit finds the gift ready.
    _isTimerRunning = true;
    // The field holds clock ticks, so this tiny value lies far in the past. It is also positive,
    // so if it is saved before the first gift is taken, it loads unchanged and the gift is still
    // ready.
    _startingTime = _interval + 1;
  }
  StartTimer();
}

void LevelTimedLocker::ResetTimer() {
  _giftReadySprite->SetEnabled(false);
  _isTimerRunning = true;
  _startingTime = Clock::GetLocalTicks();
  StartTimer();
}

void LevelTimedLocker::StartTimer() {
  // Stopping the old routine first keeps a single countdown writing to the display.
  StopRoutine(kTimerRoutine);
  StartRoutine(UpdateTimer(), kTimerRoutine);
}

Routine LevelTimedLocker::UpdateTimer() {
  while (_isTimerRunning) {
    const int64_t elapsed = Clock::GetLocalTicks() - _startingTime;
    // The interval is in seconds and the elapsed time in ticks. The flag is cleared before
    // DisplayTime, which then shows the gift, and the loop ends after one more pause.
    if (elapsed > _interval * Clock::kTicksPerSecond) _isTimerRunning = false;
    DisplayTime(elapsed);
    co_await Seconds(1);
  }
}

void LevelTimedLocker::DisplayTime(int64_t elapsedTicks) {
  if (!_isTimerRunning) {
    _textMesh->SetText("");
    _giftReadySprite->SetEnabled(true);
    return;
  }
  // Counts down from a second short of the interval, as a clock that reaches the hour shows 0:59 before it.
  const int64_t left = std::max<int64_t>(0, _interval - 1 - elapsedTicks / Clock::kTicksPerSecond);
  _textMesh->SetText(fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60));
}

PersistentData LevelTimedLocker::GetPersistentData() { return PDUtils::AddData({}, LongPD{_startingTime}, PD_KEY); }

void LevelTimedLocker::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetDataIfExists<LongPD>(allData, PD_KEY);
  if (!saved) return;
  // Tells OnLevelPostInit to keep the loaded start time instead of making the gift ready at once.
  _hasPersistentData = true;
  const int64_t now = Clock::GetLocalTicks();
  // A wait that began in the future, from a clock that was set back, begins now.
  _startingTime = saved->value <= 0 || saved->value > now ? now : saved->value;
  _isTimerRunning = true;
}

bool LevelTimedLockerSlot::TryLevelItemDropInteraction(LevelItem& item) {
  // Returning false leaves the card untouched when the locker can't be opened yet.
  if (!item.HasComponent<LevelLockerCard>() || !LevelUtils::CanItemInteractWithConsumer(item, *this) ||
      !_timedLocker->CanOpenDoor()) {
    return false;
  }
  InsertCard(&item);
  return true;
}

void LevelTimedLockerSlot::InsertCard(Ref<LevelItem> card) {
  // Ends any movement left over from the drop, so that it doesn't compete with the slide into the
  // slot.
  Tween::CancelAll(card);
  card->SetEnabled(false);
  card->GetObject().SetParent(*_point);
  SoundManager::instance->Play(_soundName);
  // The card takes 0.2 seconds to reach the slot and 1 more to move 0.8 units up, so the door
  // toggles about 1.2 seconds after the drop. The card may disappear meanwhile, so each step
  // checks it before using it.
  Tween::Move(card, _point->GetPosition(), kCardToSlotSeconds).OnComplete(this, [this, card] {
    if (!card) return;
    Tween::MoveY(card, card->GetObject().GetPosition().y + kCardInHeight, kCardInSeconds)
        .OnComplete(this, [this, card] {
          if (card) LevelUtils::DestroyLevelItem(card, false);
          _locker->ToggleState();
        });
  });
}

void LevelTimedLockerDropArea::OnItemPickUp(LevelItem& item) {
  LevelSingleItemDropArea::OnItemPickUp(item);
  // An item that leaves because it is being destroyed doesn't count as taken, so the door and
  // timer stay as they are.
  if (item.GetObject().HasTag(WenzoConstants::Tags::DESTROYED)) return;
  _lockerDoor->CloseDoorAfterPickUp();
}

void LevelTimedLockerSpawnKeyCard::SpawnOnInit() {
  // While an instance from this spawner exists, no second card is made.
  if (_spawner->GetInstancesCount() > 0) return;
  const std::vector<Ref<SceneObject>>& points = GetPoints();
  if (points.empty() || GetPrefabReferences().empty()) return;
  SceneObject& point = *points[Random::Range(0, Count(points))];
  const Ref<LevelSpawn> spawn = _spawner->TryInstantiate(LevelSpawn::TryGetSpawn(GetPrefabReferences().front()),
                                                         GetObject().GetPosition(), nullptr, 1, true, true);
  if (!spawn) return;
  // The card is created at this object's position, then attached to the randomly chosen point and
  // settled there.
  spawn->GetObject().SetParent(point);
  if (const Ref<LevelItem> card = spawn->GetComponent<LevelItem>()) SettleOnPoint(*card, point);
}

}  // namespace game
