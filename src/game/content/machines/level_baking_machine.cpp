/*
 * Turns one piece of food and two button choices into a product. The entry area shrinks dropped
 * food and hands it to ProcessItem; that call, and then each accepted button press, moves
 * _progressType on by one step, and ProcessProgress sets the button states and skins for the step
 * reached. The last step looks up the pair of choices, plays the working animation and spawns the
 * product when it completes. The entry area stays disabled from ProcessItem until ReturnToIdle, so
 * each way out of baking has to end there.
 */
#include "game/content/machines/level_baking_machine.h"

#include "engine/skeleton/skeleton_renderer.h"
#include "engine/skeleton/skin.h"
#include "engine/skeleton/track_entry.h"
#include "engine/tween/tween.h"
#include "framework/sound/sound_manager.h"
#include "game/behaviours/food/level_eatable_item_handler.h"
#include "game/behaviours/level_effect_color_handler.h"
#include "game/behaviours/looks/level_runtime_colored_sprite_handler.h"
#include "game/core/persistence/pd_prefab.h"
#include "game/core/persistence/pd_utils.h"
#include "game/core/sound/game_sound_player.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/items/level_item.h"
#include "game/level/level_utils.h"

namespace game {

REGISTER_TYPE(LevelBakingMachineData, DataAsset, items);
// _machine is not registered, because LevelBakingMachine::Init passes it in. A button starts in
// state None, which ignores clicks until the machine sets it to Normal.
REGISTER_COMPONENT(LevelBakingMachineButtonBase, Component, _index, _clickSoundName);
REGISTER_COMPONENT(LevelBakingMachineTopTypeButton, LevelBakingMachineButtonBase, _topType);
REGISTER_COMPONENT(LevelBakingMachineBaseTypeButton, LevelBakingMachineButtonBase, _baseType);
REGISTER_COMPONENT(LevelBakingMachineFoodEntryArea, LevelConsumerAreaBase);
REGISTER_COMPONENT(LevelBakingMachine, Component, _data, _foodEntryArea, _outcomeDropArea, _skeletonAnimation,
                   _outcomeSoundName, _dropSoundName, _soundPlayer, _baseTypeButtons, _topTypeButtons);

namespace {

constexpr float kSwallowSeconds = 0.3f;
constexpr float kSwallowScale = 0.1f;

}  // namespace

void LevelBakingMachineButtonBase::OnPointerClick(const PointerEvent& event) {
  if (event.dragging || _currentStateType != StateType::Normal) return;
  // Set before OnClickInternal, because that call runs straight into ProcessProgress, which finds
  // the chosen topping by this state. Set afterwards, the chosen button would be disabled and get
  // the _Off skin like the rest.
  _currentStateType = StateType::Pressed;
  PlayClickSound();
  OnClickInternal(event);
}

void LevelBakingMachineButtonBase::PlayClickSound() {
  if (!_clickSoundName.empty()) SoundManager::instance->Play(_clickSoundName);
}

void LevelBakingMachineTopTypeButton::OnClickInternal(const PointerEvent& /*event*/) {
  _machine->ChooseTopType(_topType);
}

void LevelBakingMachineBaseTypeButton::OnClickInternal(const PointerEvent& /*event*/) {
  _machine->ChooseBaseType(_baseType);
}

bool LevelBakingMachineFoodEntryArea::TryLevelItemDropInteraction(LevelItem& item) {
  if (LevelConsumerAreaBase::TryLevelItemDropInteraction(item)) return true;
  if (!item.HasComponent<LevelEatableItemHandler>() || !LevelUtils::CanItemInteractWithConsumer(item, *this)) {
    return false;
  }
  item.SetSortingOrder(LevelItem::SortingOrderType::WithItemParent);
  item.SetEnabled(false);
  item.GetObject().SetParent(GetObject());
  Tween::MoveLocal(item, {0, 0}, kSwallowSeconds);
  // Both tweens last equally long, so the end of this one hands the food on. The Ref is checked
  // then, as the item may be gone after those 0.3 seconds.
  Tween::Scale(item, Vector2(kSwallowScale, kSwallowScale), kSwallowSeconds)
      .OnComplete(this, [this, food = Ref<LevelItem>(item)] {
        if (food && _machine) _machine->ProcessItem(*food);
      });
  return true;
}

void LevelBakingMachine::OnCreate() { Init(); }

void LevelBakingMachine::Init() {
  _foodEntryArea->Init(*this);
  for (const Ref<LevelBakingMachineTopTypeButton>& button : _topTypeButtons) button->Init(*this);
  for (const Ref<LevelBakingMachineBaseTypeButton>& button : _baseTypeButtons) button->Init(*this);
  if (_data) {
    // A row for Top2 on Base1 goes under {Base1, Top2}, the order in which CreateOutcome looks it
    // up. When two rows share a pair, the later one replaces the earlier.
    for (const LevelBakingMachineData::Item& row : _data->items) _hashedData[{row.baseType, row.topType}] = row;
  }
  ResetSkin("DefaultSkin");
}

void LevelBakingMachine::ProcessItem(LevelItem& food) {
  _foodEntryArea->SetEnabled(false);
  // The colour has to be read before the food is destroyed below. Food without this handler leaves
  // _color white, as the Completed step resets it.
  if (const Ref<LevelEffectColorHandler> effect = food.GetComponent<LevelEffectColorHandler>()) {
    _color = effect->GetColor();
  }
  AdvanceProgress();
  LevelUtils::DestroyLevelItem(food, true);
}

void LevelBakingMachine::ChooseTopType(TopType topType) {
  _topType = topType;
  AdvanceProgress();
}

void LevelBakingMachine::ChooseBaseType(BaseType baseType) {
  _baseType = baseType;
  AdvanceProgress();
}

void LevelBakingMachine::AdvanceProgress() {
  // Relies on the declared order of ProgressType: Idle plus one is ChooseTop, then come ChooseBase
  // and Completed. A new step must sit at its place in that order and needs a case in
  // ProcessProgress.
  _progressType = static_cast<ProgressType>(static_cast<int>(_progressType) + 1);
  ProcessProgress();
}

void LevelBakingMachine::ProcessProgress() {
  using StateType = LevelBakingMachineButtonBase::StateType;
  switch (_progressType) {
    case ProgressType::Idle:
      for (const Ref<LevelBakingMachineBaseTypeButton>& button : _baseTypeButtons)
        button->SetState(StateType::Disabled);
      for (const Ref<LevelBakingMachineTopTypeButton>& button : _topTypeButtons) button->SetState(StateType::Disabled);
      // A fresh skin drops the button looks that the earlier steps gathered in the old one.
      ResetSkin("default");
      RefreshSkeletonAnimation();
      break;
    case ProgressType::ChooseTop:
      for (const Ref<LevelBakingMachineTopTypeButton>& button : _topTypeButtons) {
        button->SetState(StateType::Normal);
        AddSkin(button->GetAnimationsNamePrefix() + std::string(BUTTON_ON_SUFFIX));
      }
      RefreshSkeletonAnimation();
      break;
    case ProgressType::ChooseBase:
      for (const Ref<LevelBakingMachineTopTypeButton>& button : _topTypeButtons) {
        // The clicked topping is still Pressed here. If its _index is 2 it adds Button_2_Selected,
        // while an unchosen one with _index 1 adds Button_1_Off.
        const bool isChosen = button->GetStateType() == StateType::Pressed;
        if (!isChosen) button->SetState(StateType::Disabled);
        AddSkin(button->GetAnimationsNamePrefix() + std::string(isChosen ? BUTTON_SELECTED_SUFFIX : BUTTON_OFF_SUFFIX));
      }
      for (const Ref<LevelBakingMachineBaseTypeButton>& button : _baseTypeButtons) {
        button->SetState(StateType::Normal);
        AddSkin(button->GetAnimationsNamePrefix() + std::string(BUTTON_ON_SUFFIX));
      }
      RefreshSkeletonAnimation();
      break;
    case ProgressType::Completed:
      // Takes the colour by value, since _color turns white again below while the animation still
      // runs. The nested ProcessProgress call then handles Idle, so the buttons are already
      // disabled during baking.
      CreateOutcome(_color);
      _topType = TopType::None;
      _baseType = BaseType::None;
      _progressType = ProgressType::Idle;
      _color = Color::White();
      ProcessProgress();
      break;
    default: Log::Error("No case found for _progressType[{}]", _progressType);
  }
}

void LevelBakingMachine::CreateOutcome(Color color) {
  const auto row = _hashedData.find({_baseType, _topType});
  if (row == _hashedData.end()) {
    Log::Error("No prefab found for baseType[{}] and topType[{}]", _baseType, _topType);
    // Without a product the machine would stay shut for the rest of the visit.
    return ReturnToIdle();
  }
  const PDPrefabReference product = row->second.prefabReference;
  _skeletonAnimation->SetAnimation(0, "Working")->OnComplete.Add(this, [this, product, color] {
    SpawnOutcome(product, color);
  });
  if (_soundPlayer) _soundPlayer->Play(_outcomeSoundName);
}

void LevelBakingMachine::SpawnOutcome(const PDPrefabReference& product, Color color) {
  SceneObject& tray = _outcomeDropArea->GetObject();
  if (const Ref<PDPrefab> spawned = PDUtils::Spawn(product.prefabGuid, tray.GetPosition(), tray)) {
    if (const Ref<LevelItem> item = spawned->GetComponent<LevelItem>()) {
      item->AssignCurrentDropAreaifExists();
      WenzoUtils::PlayVanishEffect(*item, {.color = color});
    }
    if (const Ref<LevelRuntimeColoredSpriteHandler> colored =
            spawned->GetComponent<LevelRuntimeColoredSpriteHandler>()) {
      colored->SetColor(color, VrelSpriteColorType::Multiply, true);
    }
    SoundManager::instance->Play(_dropSoundName);
  } else {
    Log::Error("No product came out of [{}]", product.GetPDPrefabPath());
  }
  // Also reached when nothing could be spawned, so a failed product still enables the entry area
  // again.
  ReturnToIdle();
}

void LevelBakingMachine::ReturnToIdle() {
  _skeletonAnimation->SetAnimation(0, "Idle", true);
  _foodEntryArea->SetEnabled(true);
}

void LevelBakingMachine::AddSkin(std::string_view skinName) {
  const Shared<const Skin> found = _skeletonAnimation->FindSkin(skinName);
  if (!found) return Log::Error("Skin not found for skinName: [{}]", skinName);
  _skin->Add(*found);
}

// The renderer gets the same object that AddSkin extends later, so a step adds its skins and then
// refreshes once, without setting the skin again.
void LevelBakingMachine::ResetSkin(std::string name) {
  _skin = MakeShared<Skin>(std::move(name));
  _skeletonAnimation->SetSkin(_skin);
}

void LevelBakingMachine::RefreshSkeletonAnimation() { _skeletonAnimation->Refresh(); }

}  // namespace game
