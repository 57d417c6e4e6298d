/*
 * Drives the blender through three flags: closed, full and interactable. A tap locks it and plays
 * one animation, whose completion decides what follows: a full jar is emptied by pouring,
 * otherwise the lid moves, and closing it over food leads straight into blending. The colour mixed
 * from the food is shared by the jar's slot, the poured liquid and its particles. Saving stores
 * the state with the name of a matching idle pose.
 */
#include "game/content/cafe/level_spine_blender.h"

#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "game/behaviours/drinks/level_drink_dispenser_liquid.h"
#include "game/behaviours/level_effect_color_handler.h"
#include "game/content/cafe/level_blender_food_drop_area.h"
#include "game/core/sound/game_sound_player.h"
#include "game/level/items/level_item.h"

namespace game {

REGISTER_COMPONENT(LevelSpineBlender, Component, _skeletonAnimation, _dropArea, _foodBlocker, _lid, _liquid,
                   _particleSystem, _soundPlayer);

namespace {

constexpr std::string_view kJuiceSlot = "Blender_Z1B3L1_Food_Color";
constexpr std::string_view kSoundPrefix = "Blender_Z1B3L1_";
constexpr std::string_view kBlending = "Blending";
constexpr int kLidInFrontOrder = 4;
constexpr int kLidBehindOrder = 2;

}  // namespace

void LevelSpineBlender::OnPointerClick(const PointerEvent& event) {
  // Taps during an animation are dropped, as the completion callbacks are what set the flag again.
  if (event.dragging || !_isInteractable) return;
  SetInteractable(false);
  // A full jar pours with its lid shut, so the lid's flag changes only when there is nothing to
  // pour.
  if (!_isFull) _isClosed = !_isClosed;
  _dropArea->SetEnabled(false);
  const Shared<TrackEntry> entry = SetAnimation();
  if (_isFull) {
    LiquidSetActive(true);
    entry->OnComplete.Add(this, &LevelSpineBlender::OnPoured);
  } else {
    entry->OnComplete.Add(this, &LevelSpineBlender::OnLidMoved);
  }
}

void LevelSpineBlender::OnPoured() {
  LiquidSetActive(false);
  _isFull = false;
  // The lid is still closed, so the jar stays shut to food.
  _isInteractable = true;
}

void LevelSpineBlender::OnLidMoved() {
  if (!_isClosed) {
    // Food can enter only once the lid is fully open; each tap switches the area off before its
    // animation.
    _dropArea->SetEnabled(true);
    SetInteractable(true);
    return;
  }
  const std::vector<Ref<LevelItem>> foods = _dropArea->GetImmediateChildrenItems();
  if (foods.empty()) {
    // Sets the flag alone, because SetInteractable(true) would also remove the food blocker while
    // the lid is shut.
    _isInteractable = true;
    return;
  }
  Blend(foods);
}

void LevelSpineBlender::Blend(const std::vector<Ref<LevelItem>>& foods) {
  _isFull = true;
  _dropArea->OnBlenderBlending();
  // The foods can still be read after blending has begun, since the drop area destroys them only
  // when they have finished shrinking.
  _currentColor = GetLiquidColor(foods);
  ColorLiquidSlot();
  _skeletonAnimation->SetAnimation(0, kBlending)->OnComplete.Add(this, [this] { _isInteractable = true; });
  _soundPlayer->Play(fmt::format("{}{}", kSoundPrefix, kBlending));
}

void LevelSpineBlender::SetInteractable(bool isInteractable) {
  _isInteractable = isInteractable;
  _foodBlocker->SetActive(!isInteractable);
}

Shared<TrackEntry> LevelSpineBlender::SetAnimation() {
  // OnPointerClick has already flipped the lid's flag, so the name is that of the move towards the
  // new state. The sound shares it, as in Blender_Z1B3L1_Pouring.
  const std::string_view name = _isFull ? "Pouring" : _isClosed ? "Lid_Close_Empty" : "Lid_Open_Empty";
  _soundPlayer->Play(fmt::format("{}{}", kSoundPrefix, name));
  return _skeletonAnimation->SetAnimation(0, name);
}

void LevelSpineBlender::ToggleLidLayer(bool isInFront) {
  _lid->SetSortingOrder(isInFront ? kLidInFrontOrder : kLidBehindOrder);
}

// Averages each channel over the items that have a colour handler; the others are not counted. Red
// (1, 0, 0) and green (0, 1, 0) give (0.5, 0.5, 0), and a third item without a handler leaves that
// unchanged. With no colours at all the result is white, which also avoids dividing by zero.
Color LevelSpineBlender::GetLiquidColor(const std::vector<Ref<LevelItem>>& items) {
  Color sum{0, 0, 0, 0};
  int count = 0;
  for (const Ref<LevelItem>& item : items) {
    const Ref<LevelEffectColorHandler> handler = item->GetComponent<LevelEffectColorHandler>();
    if (!handler) continue;
    const Color color = handler->GetColor();
    sum.r += color.r;
    sum.g += color.g;
    sum.b += color.b;
    ++count;
  }
  if (count == 0) return Color::White();
  const auto n = static_cast<float>(count);
  return {sum.r / n, sum.g / n, sum.b / n, 1};
}

void LevelSpineBlender::ColorLiquidSlot() { _skeletonAnimation->SetSlotColor(kJuiceSlot, _currentColor); }

void LevelSpineBlender::LiquidSetActive(bool isActive) {
  // The colours are set before anything is switched on, so the pour starts in the current mix.
  _liquid->SetColor(_currentColor);
  _particleSystem->GetSettings().color = ParticleColor(_currentColor);
  _liquid->SetEnabled(isActive);
  _particleSystem->SetEmissionEnabled(isActive);
}

std::string LevelSpineBlender::GetIdleAnimationNameForPD() const {
  // The pose comes from the flags and not from the running animation. A save during pouring still
  // counts as full, so the drink can be poured again after loading.
  if (_isFull) return "Idle_Closed_Full";
  return _isClosed ? "Idle_Closed_Empty" : "Idle_Open_Empty";
}

PersistentData LevelSpineBlender::GetPersistentData() {
  return PDUtils::AddData({}, LevelSpineBlenderPD{_foodBlocker->IsActiveSelf(), _dropArea->IsEnabled(), _isClosed,
                                                  _isFull, _currentColor, GetIdleAnimationNameForPD()});
}

void LevelSpineBlender::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetData<LevelSpineBlenderPD>(allData);
  if (!saved) return;
  _foodBlocker->SetActive(saved->foodBlockerActiveSelf);
  _dropArea->SetEnabled(saved->isDropAreaEnabled);
  _isClosed = saved->isClosed;
  _isFull = saved->isFull;
  _currentColor = saved->currentColor;
  ColorLiquidSlot();
  const Shared<TrackEntry> idle = _skeletonAnimation->SetAnimation(0, saved->idleAnimationName);
  // Without a mix the restored pose shows at once, with no blend from the one before.
  idle->SetMixDuration(0);
}

}  // namespace game
