/*
 * Takes a ball from a character's hand through a shot to rest on the floor. Animation events of
 * the holder trigger the dribble sound and the shot; Shoot then starts a tween whose end leads to
 * a fall through the net, to a rebound as a second Shoot, or to shrinking bounces. The outcome is
 * drawn before the flight, so the path only acts it out. A separate sorting object runs along the
 * floor as the ball's parent and sets its drawing order. The item is marked as moving in Shoot and
 * released from that in Settle.
 */
#include "game/content/sport/level_bs_basketball_item_handler.h"

#include "engine/render/sorting_group.h"
#include "engine/skeleton/animation.h"
#include "framework/sound/sound_manager.h"
#include "game/animations/level_ca_hiding_handlers.h"
#include "game/content/sport/level_bs_hoop.h"
#include "game/core/sound/game_sound_player.h"
#include "game/core/utils/objects.h"
#include "game/level/characters/level_character.h"
#include "game/level/characters/level_character_interaction_handler.h"
#include "game/level/items/level_item.h"

namespace game {

namespace {

constexpr float kScoreChance = 0.7f;
/// Above the hoop, the ball drops in steeply.
constexpr float kArcFactorFromAbove = 1.5f;
constexpr float kReboundArcFactor = 0.3f;
constexpr float kMinShotSeconds = 0.7f;
constexpr float kMaxShotSeconds = 3;
// The curve t - t * t peaks at 0.25 halfway, so a factor of 1 lifts the ball 2.5 units above the
// straight line.
constexpr float kArcHeight = 10;
constexpr float kMissBounceSeconds = 0.3f;
constexpr float kMinMissBounce = 0.01f;
/// The fall through the net: its speed is in units per sixtieth of a second, its gravity per second.
constexpr float kFrameSeconds = 1.0f / 60;
constexpr float kNetGravity = -0.5f;
// Negative to turn the fall around, keeping four fifths of the speed: -0.1 becomes 0.08.
constexpr float kNetBounce = -0.8f;
// Falling speeds are negative, so a landing at -0.02 is too slow to bounce and ends the fall.
constexpr float kMinNetBounceSpeed = -0.025f;
constexpr float kNetFallSeconds = 20;
constexpr auto kNetSounds = std::to_array({1, 3, 4, 5});

constexpr std::string_view kDribbleSound = "Avatar_Spine-Basketball_Ball_Dribbling_1";

}  // namespace

REGISTER_COMPONENT(LevelBSBasketballItemHandler, Component, _hitFloorSoundName, _soundPlayer);

void LevelBSBasketballItemHandler::OnCreate() {
  _levelItem = GetComponent<LevelItem>();
  _levelItem->OnPlacedOnCharacterAction.Add(this, &LevelBSBasketballItemHandler::OnPlacedOnCharacter);
  _sortingTransform = &SceneObject::Create("BSSortingTransform");
  _sortingTransform->SetPosition(GetObject().GetPosition());
  _sortingTransformSortinGroup = &_sortingTransform->AddComponent<SortingGroup>();
  _sortingTransformSortinGroup->SetSortingOrder(2);
  _caHandler = GetComponent<LevelCAItemWithSkinHandlerBase>();
  if (_caHandler)
    _caHandler->OnRemovedFromTargetAction.Add(this, &LevelBSBasketballItemHandler::OnCARemovedFromCharacter);
}

void LevelBSBasketballItemHandler::OnTeardown() {
  // It would stay behind in the scene, empty, for every ball thrown away.
  if (_sortingTransform) WenzoUtils::DestroyGeneric(_sortingTransform);
}

void LevelBSBasketballItemHandler::OnPlacedOnCharacter(LevelCharacter& character, ItemOnCharacterType type) {
  if (!IsInSomeHand(type)) return;
  _sortingTransform->SetPosition(character.GetObject().GetPosition());
  // Moving the ball to the same character's other hand skips this, so the events are not
  // subscribed twice.
  if (_currentHolder != &character) {
    if (_currentHolder) {
      _currentHolder->OnSpineEventAction.Remove(this);
      _currentHolder->OnBeginDragAction.Remove(this);
    }
    character.OnSpineEventAction.Add(this, &LevelBSBasketballItemHandler::OnCharacterSpineEvent);
    character.OnBeginDragAction.Add(this, &LevelBSBasketballItemHandler::OnHolderBeginDrag);
  }
  _currentHolder = &character;
  _characterHandType = GetCharacterHandType(type);
}

void LevelBSBasketballItemHandler::OnHolderBeginDrag(DragDropItemBase&, const PointerEvent&) { EndSkinDisplay(); }

void LevelBSBasketballItemHandler::EndSkinDisplay() {
  if (_caHandler) _caHandler->RemoveSkinAndShowItem();
}

void LevelBSBasketballItemHandler::ClearCurrentHolder() {
  _levelItem->ClearInCharacterData();
  // Emptied before the calls below, so that if one of them leads back here through
  // OnCARemovedFromCharacter, the second pass finds no holder and does not free the hand again.
  const Ref<LevelCharacter> holder = std::exchange(_currentHolder, nullptr);
  if (holder) {
    holder->OnSpineEventAction.Remove(this);
    holder->OnBeginDragAction.Remove(this);
    holder->GetInteractionHandler().FreeHand(_characterHandType);
  }
  _characterHandType = CharacterHandType::None;
  EndSkinDisplay();
  if (holder && GetComponent<LevelCAHandlerBase>()) holder->RemoveCAHandlersAndUpdateGame(GetObject(), true);
}

void LevelBSBasketballItemHandler::OnCharacterSpineEvent(const AnimationEvent& event) {
  if (event.name == "Basketball_Bounce") return PlaySound(kDribbleSound);
  if (event.name != "Basketball_Shoot1" && event.name != "Basketball_Shoot2" && event.name != "Basketball_Shoot3")
    return;
  EndSkinDisplay();
  // A basket goes by the board or the ring with equal odds, about 0.35 each; a miss splits the
  // remaining 0.3 into about 0.1 each for board, ring and floor.
  const bool scores = Random::Range(0.0f, 1.0f) < kScoreChance;
  TargetType target = TargetType::None;
  if (scores) {
    target = Random::Range(0, 2) == 0 ? TargetType::Square : TargetType::Ring;
  } else {
    target = std::to_array({TargetType::Square, TargetType::Ring, TargetType::GroundAll}).at(Random::Range(0, 3));
  }
  ShootFromCurrentHolder(target, scores);
}

void LevelBSBasketballItemHandler::ShootFromCurrentHolder(TargetType targetType, bool scores) {
  if (!_currentHolder) return;
  LevelCharacter& holder = *_currentHolder;
  const Ref<LevelBSHoop> hoop =
      LevelBSHoop::GetProperHoop(GetObject().GetPosition(), holder.IsFlipped() ? 1.0f : -1.0f);
  if (!hoop) return;
  const bool isAbove = GetObject().GetPosition().y > hoop->GetObject().GetPosition().y;
  const float arcFactor =
      !TargetTypeExtensionMethods::IsGround(targetType) && isAbove ? kArcFactorFromAbove : Random::Range(0.75f, 1.25f);
  // Drawn with the holder for a moment, as the ball leaves the hand.
  _sortingTransform->SetParent(holder.GetObject());
  Tween::After(&holder, 0.1f, [sorting = _sortingTransform] {
    if (sorting) sorting->SetParent(nullptr);
  });
  Shoot(*hoop, targetType, holder.GetObject().GetPosition(), scores, arcFactor, false);
  ClearCurrentHolder();
}

void LevelBSBasketballItemHandler::Shoot(LevelBSHoop& hoop, TargetType targetType, Vector2 sortingTransformPosition,
                                         bool scores, float arcFactor, bool isRebound) {
  const bool isGround = TargetTypeExtensionMethods::IsGround(targetType);
  // A scoring ball has to end at the ring or the board, because the fall through the net starts
  // where the flight stops. Refused before any state changes.
  if (isGround && scores) return Log::Error("Combination No Supported!");
  _levelItem->SetMoving(true);
  Tween::CancelAll(GetObject());
  // Drawn once and kept for the whole flight: board, ring and floor points are picked at random,
  // and asking again could move the target.
  const Vector2 to = hoop.GetPointPosition(targetType);
  _levelItem->SetSortingOrder(1);
  _sortingTransform->SetPosition(sortingTransformPosition);
  GetObject().SetParent(_sortingTransform);
  const Vector2 from = GetObject().GetPosition();
  const Vector2 vector = to - from;

  const Vector2 score = hoop.GetPointPosition(TargetType::ScoreMiddle);
  // For a floor shot this distance runs to the ring's height above the landing point, so the drop
  // below the ring does not lengthen it.
  const Vector2 reach = isGround ? Vector2(to.x, score.y) - from : vector;
  const float steepness = std::abs(Dot(Normalized(vector), {0, 1}));
  // A level shot over 20 units takes 0 + 1 = 1 second, one straight up over 10 takes 0.5 + 0.5 =
  // 1, and a level one over 10 gives 0.5 and is raised to 0.7.
  const float seconds = std::clamp(steepness * 0.5f + Length(reach) * 0.05f, kMinShotSeconds, kMaxShotSeconds);

  // The sorting object runs along the floor under the ball, and gives it its depth.
  Tween::Move(_sortingTransform, isGround ? to : Vector2(to.x, hoop.GetObject().GetPosition().y), seconds);
  Tween::Value(this, 0, 1, seconds)
      .OnStart(this, [this] { _sortingTransformSortinGroup->SetSortingOrder(1); })
      .OnUpdate(this, [=, this, hoop = Ref<LevelBSHoop>(&hoop)](
                          float t) { OnShotStep(t, from, to, *hoop, targetType, arcFactor, isRebound); })
      .OnComplete(this, [=, this, hoop = Ref<LevelBSHoop>(&hoop)] { OnShotLanded(*hoop, targetType, vector, scores); });
}

void LevelBSBasketballItemHandler::OnShotStep(float t, Vector2 from, Vector2 to, const LevelBSHoop& hoop,
                                              TargetType targetType, float arcFactor, bool isRebound) {
  const Vector2 score = hoop.GetPointPosition(TargetType::ScoreMiddle);
  float height = (t - t * t) * kArcHeight * arcFactor;
  // Floor shots arc higher the further their target lies under the ring: 5 units below doubles the
  // height.
  if (TargetTypeExtensionMethods::IsGround(targetType)) height *= (score.y - to.y) * 0.2f + 1;
  const Vector2 position = from + (to - from) * std::clamp(t, 0.0f, 1.0f) + Vector2(0, height);
  // Read before the move, since the check for dropping compares with the last step's height.
  const float previousY = GetObject().GetPosition().y;
  GetObject().SetPosition(position);
  // Dropping towards the ring from above, it is in front of the hoop.
  const bool isDropping = position.y > score.y && position.y < previousY;
  _sortingTransformSortinGroup->SetSortingOrder(!isRebound && isDropping ? 2 : 1);
}

void LevelBSBasketballItemHandler::OnShotLanded(LevelBSHoop& hoop, TargetType targetType, Vector2 vector, bool scores) {
  if (targetType == TargetType::Ring) PlaySound("Basketball_ring_hit");
  if (targetType == TargetType::Square) PlaySound("Basketball_backboard_hit");
  if (scores) {
    OnScoreAction(*this, hoop);
    return ScoreInternal(hoop);
  }
  OnFailedToScoreAction(*this, hoop);
  // Floor shots end here, and so does the second leg of a rebound, which keeps the Shoot below
  // from repeating.
  if (TargetTypeExtensionMethods::IsGround(targetType)) return MissInternal(vector);
  _sortingTransformSortinGroup->SetSortingOrder(2);
  Shoot(hoop, TargetType::GroundBottom, _sortingTransform->GetPosition(), false, kReboundArcFactor, true);
}

void LevelBSBasketballItemHandler::ScoreInternal(LevelBSHoop& hoop) {
  _sortingTransformSortinGroup->SetSortingOrder(1);
  // Remembered because the ball hangs under the hoop for one second and then returns to this
  // parent.
  const Ref<SceneObject> parent = GetObject().GetParent();
  GetObject().SetParent(hoop.GetObject());
  const Vector2 fallPoint = hoop.GetPointPosition(TargetType::FallPostScore);
  const Vector2 score = hoop.GetPointPosition(TargetType::ScoreMiddle);

  Tween::After(this, 0.3f, [this, hoop = Ref<LevelBSHoop>(&hoop)] {
    PlaySound(fmt::format("Basket_Z1B3L1_net_sound_{}", Random::Pick(kNetSounds)));
    if (hoop) hoop->PlayScoreAnimation();
  });
  Tween::After(this, 1, [this, parent] { GetObject().SetParent(parent); });

  const Vector2 position = GetObject().GetPosition();
  struct Fall {
    float speed = 0;
    Vector2 offset;
  };
  // Sideways the offset is measured from the ring's middle, upwards from the fall point, so the
  // ball starts at its own height. Shared, because the updates run after this method has returned.
  auto fall = MakeShared<Fall>(Fall{0, {position.x - score.x, position.y - fallPoint.y}});
  _fall = Tween::Value(this, 0, 1, kNetFallSeconds).OnUpdate(this, [this, fall, fallPoint](float t) {
    // Scales the step to the real frame time: a frame of 1/30 second counts as 2.
    const float frames = Time::GetDelta() / kFrameSeconds;
    fall->speed += Time::GetDelta() * kNetGravity;
    // The factor falls from 1 to 0 as t reaches 0.1, two seconds into the twenty. It is applied
    // again at each step, so the ball closes in on the fall point's x well before that.
    fall->offset.x *= 1 - std::min(1.0f, 10 * t);
    fall->offset.y += fall->speed * frames;
    bool isComplete = false;
    if (fall->offset.y < 0) {
      if (!_hitFloorSoundName.empty()) SoundManager::instance->Play(_hitFloorSoundName);
      fall->offset.y = 0;
      if (fall->speed < kMinNetBounceSpeed) {
        fall->speed *= kNetBounce;
      } else {
        isComplete = true;
      }
    }
    GetObject().SetPosition(fallPoint + fall->offset);
    if (isComplete) {
      // Ends the twenty-second tween early, so no later step moves the settled ball.
      _fall.Cancel();
      Settle();
    }
  });
}

void LevelBSBasketballItemHandler::MissInternal(Vector2 vector) {
  // Each bounce covers a tenth of the previous distance and rises by a quarter of its own length.
  // A flight of 20 units gives bounces of 2, 0.2, 0.02 and 0.002; the last is under
  // kMinMissBounce, so the ball settles after four, or 1.2 seconds.
  const Vector2 step = vector * 0.1f;
  const Vector2 from = GetObject().GetPosition();
  const float height = Length(step);
  Tween::Value(this, 0, 1, kMissBounceSeconds)
      .OnUpdate(this,
                [this, from, step, height](float t) {
                  const float x = from.x + step.x * std::clamp(t, 0.0f, 1.0f);
                  _sortingTransform->SetPosition({x, from.y});
                  GetObject().SetPosition({x, from.y + (t - t * t) * height});
                })
      .OnComplete(this, [this, step] {
        if (Length(step) > kMinMissBounce) return MissInternal(step);
        Settle();
      });
}

void LevelBSBasketballItemHandler::Settle() {
  // Taken off the sorting object, whose later moves would otherwise carry the ball along.
  GetObject().SetParent(_sortingTransform->GetParent());
  _levelItem->SetMoving(false);
}

void LevelBSBasketballItemHandler::PlaySound(std::string_view clipName) {
  if (_soundPlayer) {
    _soundPlayer->Play(clipName, false, 1);
  } else {
    SoundManager::instance->Play(clipName, 1, 1);
  }
}

}  // namespace game
