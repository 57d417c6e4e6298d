/*
 * Runs the wash from the container's door: shutting it starts the wash and opening it ends it.
 * Wash stores each item's position and shape states in _itemsStartPositions before changing them,
 * and Unwash uses that record to put the item back. A level that starts with a shut, filled
 * machine goes straight to StartWashing. The sounds run beside this in one named routine, which is
 * stopped before it is started anew or the closing sound plays.
 */
#include "game/content/laundry/level_washing_machine.h"

#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/behaviours/containers/level_simple_transparent_container.h"
#include "game/behaviours/doors/level_door.h"
#include "game/core/shapes/c_shape.h"
#include "game/core/sound/game_sound_player.h"
#include "game/core/utils/hierarchy_log.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/items/level_item.h"
#include "game/level/manager/level_manager.h"
#include "game/level/queries/level_drop_area_query.h"

namespace game {

REGISTER_COMPONENT(LevelWashingMachine, Component, _container, _particleSystem, _soundPlayer);

namespace {

constexpr std::string_view kSoundRoutine = "PlaySound";
/// The loop starts just before the start-up sound ends, so that there is no gap.
constexpr float kLoopOverlapSeconds = 0.1f;
/// Every item bobs at this many units a second, the heavier and the further out the less far.
constexpr float kBobSpeed = 10;
constexpr float kBobReach = 1.5f;
constexpr float kSettleSeconds = 0.1f;

}  // namespace

void LevelWashingMachine::OnCreate() {
  _container->OnDoorChangeStateAction.Add(this, &LevelWashingMachine::OnDoorStateChange);
  LevelManager::OnPostInitAction.Add(this, &LevelWashingMachine::OnLevelPostInit);
}

void LevelWashingMachine::OnLevelPostInit() {
  LevelDropArea& inside = *_container->GetInsideDropArea();
  // Only a shut machine with something in it resumes washing.
  if (inside.GetObject().GetChildCount() == 0 || _container->GetDoor()->IsOpen()) return;
  // A machine that was left running goes on where it was.
  const std::vector<Ref<LevelItem>> items =
      inside.GetObject().GetComponentsInImmediateChildren<LevelItem>(Include::Inactive);
  for (const Ref<LevelItem>& item : items) {
    SceneObject& object = item->GetObject();
    // Items are moved to their resting points before washing starts, because Wash takes the
    // current position as the one to bob from and return to. An item for which no point is found
    // stays where it is.
    if (const auto point = LevelDropAreaQuery::TryGetPointToFallOn(object.GetPosition(), inside)) {
      object.SetPosition3D({*point, 0});
    }
  }
  StartWashing(items);
}

void LevelWashingMachine::OnDoorStateChange(const std::vector<Ref<LevelItem>>& items, bool isOpen) {
  if (isOpen) {
    StopWashing(items);
    // The particles play only if something was inside, and the particle system itself is optional.
    if (!items.empty() && _particleSystem) _particleSystem->Play();
    return;
  }
  if (_particleSystem) _particleSystem->Stop();
  StartWashing(items);
}

void LevelWashingMachine::StartWashing(const std::vector<Ref<LevelItem>>& items) {
  if (!items.empty()) {
    StopRoutine(kSoundRoutine);
    StartRoutine(PlaySound(), kSoundRoutine);
  }
  for (const Ref<LevelItem>& item : items) {
    if (item) Wash(*item);
  }
}

void LevelWashingMachine::Wash(LevelItem& item) {
  SceneObject& object = item.GetObject();
  ItemState state{.position = object.GetLocalPosition()};
  for (const Ref<CShape>& shape : object.GetComponentsInChildren<CShape>(Include::Inactive)) {
    // The earlier state is kept so that a shape that was already disabled stays disabled after the
    // wash.
    state.cShapes[shape] = shape->IsEnabled();
    if (shape->IsEnabled()) shape->SetEnabled(false);
  }
  state.spriteRenderers = object.GetComponentsInChildren<SpriteRenderer>(Include::Inactive);
  for (const Ref<SpriteRenderer>& renderer : state.spriteRenderers) {
    renderer->SetMaskInteraction(MaskInteraction::VisibleInsideMask);
  }

  const Ref<Renderer> renderer = item.GetMyRenderer();
  const float height = renderer ? renderer->GetBounds().GetSize().y : 0;
  // An item 1 unit high at x = 0 gives a distance of 2 and an amplitude of 0.75; at x = 1 the
  // distance is 4 and the amplitude 0.375. The 1.1 stands in when there is no renderer or its
  // height is zero, which also keeps the divisor above zero.
  const float distance = (height > 0 ? height + 1 : 1.1f) * (std::abs(state.position.x) + 1);
  const float amplitude = kBobReach / distance;
  Tween::CancelAll(object);
  // Dividing the amplitude by the speed gives the time for one stroke, so 0.75 units take 0.075
  // seconds and smaller strokes take less.
  Tween::MoveLocalY(object, state.position.y + amplitude, amplitude / kBobSpeed).PingPong();
  _itemsStartPositions[&item] = std::move(state);
}

void LevelWashingMachine::StopWashing(const std::vector<Ref<LevelItem>>& items) {
  if (!items.empty()) StopSound();
  for (const Ref<LevelItem>& item : items) {
    if (!item) continue;
    if (ItemState* state = _itemsStartPositions.Find(item)) {
      Unwash(*item, *state);
    } else {
      WenzoUtils::LogErrorWithInfo(fmt::format("No state found for item[{}]", item->GetObject().GetName()), this);
    }
  }
  // The records last for one wash; the next one takes new positions and shape states.
  _itemsStartPositions.clear();
}

void LevelWashingMachine::Unwash(LevelItem& item, ItemState& state) {
  for (const auto& [shape, wasEnabled] : state.cShapes) {
    if (shape) shape->SetEnabled(wasEnabled);
  }
  for (const Ref<SpriteRenderer>& renderer : state.spriteRenderers) {
    if (renderer) renderer->SetMaskInteraction(MaskInteraction::None);
  }
  // The bobbing has no end of its own, so it is cancelled before the item settles back to its
  // stored height.
  Tween::CancelAll(item.GetObject());
  Tween::MoveLocalY(item.GetObject(), state.position.y, kSettleSeconds);
}

Routine LevelWashingMachine::PlaySound() {
  const float length = _soundPlayer->Play(ON_SOUND, false, 1);
  // A start-up sound of 3 seconds brings in the loop after 2.9.
  co_await Seconds(length - kLoopOverlapSeconds);
  _soundPlayer->Play(LOOP_SOUND, true, 1);
}

void LevelWashingMachine::StopSound() {
  // If the door opens during the start-up sound, this keeps the waiting routine from starting the
  // loop afterwards.
  StopRoutine(kSoundRoutine);
  _soundPlayer->Play(OFF_SOUND, false, 1);
}

}  // namespace game
