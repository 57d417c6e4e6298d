/*
 * Fills a tub placed in the machine with the flavour and topping found among the food. Drops and
 * pick-ups in the drop area update the known tub and its ingredients, and lock or unlock the
 * button. CreateIceCream then starts a chain of two timers: the first ends in FillContainer, the
 * second in FinishMachineProcess, with _isWorking and the blocker set throughout. The animations
 * come from OnLevelPostInit, which has to run before that chain.
 */
#include "game/content/ice_cream/level_ice_cream_container_machine.h"

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "framework/sound/sound_manager.h"
#include "framework/utils/timers.h"
#include "game/behaviours/controls/level_button.h"
#include "game/behaviours/food/level_eatable_item_handler.h"
#include "game/behaviours/level_effect_color_handler.h"
#include "game/content/ice_cream/level_custom_ice_cream_container_item_handler.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/items/level_item.h"
#include "game/level/manager/level_manager.h"
#include "game/level/tags/level_tags.h"

namespace game {

REGISTER_COMPONENT(LevelIceCreamContainerMachine, Component, _levelDropArea, _skeletonAnimation, _workingSoundName,
                   _button, _blocker, _animationsNames, CreateIceCream);

namespace {

bool IsTopping(const LevelEatableItemHandler& eatable) {
  const Ref<LevelTagHandler> tags = eatable.GetMyLevelItem().GetComponent<LevelTagHandler>();
  // An item without a tag handler is no topping, so ScanForIngredients takes it as a flavour.
  return tags &&
         LevelTagUtils::PerformTest(LevelTagTestType::Contain, {LevelTagType::IcecreamTopping}, tags->GetTags());
}

std::string TextureNameOf(const Sprite& sprite) {
  const std::string& path = sprite.GetName();
  return path.substr(path.rfind('/') + 1);
}

}  // namespace

void LevelIceCreamContainerMachine::OnCreate() {
  LevelManager::OnPostInitAction.Add(this, &LevelIceCreamContainerMachine::OnLevelPostInit);
  if (!_levelDropArea) return;
  _levelDropArea->OnAllHierarchyChildrenDropAreaItemBeginDropAction.Add(
      this, &LevelIceCreamContainerMachine::OnItemBeginDrop);
  _levelDropArea->OnAllHierarchyChildrenDropAreaItemPickUpAction.Add(this,
                                                                     &LevelIceCreamContainerMachine::OnItemPickUp);
}

void LevelIceCreamContainerMachine::OnLevelPostInit() {
  const auto Find = [this](size_t index) {
    return index < _animationsNames.size() ? _skeletonAnimation->FindAnimation(_animationsNames[index]) : nullptr;
  };
  // The names are read by place: 0 off, 1 on, 2 working. A missing one ends the setup here, so the
  // idle animation is not started and an item already inside is not scanned.
  if (!(_idleOffAnimation = Find(0))) return Log::Error("no off animation for icecream machine");
  if (!(_idleOnAnimation = Find(1))) return Log::Error("no on animation for icecream machine");
  if (!(_workingAnimation = Find(2))) return Log::Error("no working animation for icecream machine");
  _skeletonAnimation->SetAnimation(0, _idleOffAnimation);
  // An item already in the machine is treated as if it had just been dropped, so a tub there is
  // found without a new drop.
  if (const Ref<LevelItem> item = _levelDropArea ? _levelDropArea->GetFirstChildItem() : nullptr) {
    OnItemBeginDrop(*_levelDropArea, *item);
  }
}

void LevelIceCreamContainerMachine::OnItemBeginDrop(LevelDropArea&, LevelItem& item) {
  if (const auto container = item.GetComponent<LevelCustomIceCreamContainerItemHandler>()) {
    _container = container;
    return ScanForIngredients(container->GetObject());
  }
  // Only the dropped item is searched: a topping dropped alone sets the topping and leaves the
  // flavour found earlier as it was.
  ScanForIngredients(item.GetObject());
}

void LevelIceCreamContainerMachine::OnItemPickUp(LevelDropArea&, LevelItem& item) {
  if (_container && &_container->GetObject() == &item.GetObject()) {
    _button->SetIsUnlocked(false);
    _container = nullptr;
    _currentFood = nullptr;
    return;
  }
  if (_container) ScanForIngredients(_container->GetObject());
}

// The first food in the tub is the flavour, and the last topping goes on top.
void LevelIceCreamContainerMachine::ScanForIngredients(SceneObject& scanned) {
  const std::vector<Ref<LevelEatableItemHandler>> eatables = scanned.GetComponentsInChildren<LevelEatableItemHandler>();
  if (eatables.empty()) {
    _button->SetIsUnlocked(false);
    _currentFood = nullptr;
    _topping.clear();
    return;
  }
  bool isToppingFound = false;
  // Walks backwards, so each flavour overwrites the one before and the first in the list stays.
  // For flavour A, topping B, flavour C, topping D the walk takes D, then C, skips B and ends with
  // A.
  for (auto eatable = eatables.rbegin(); eatable != eatables.rend(); ++eatable) {
    LevelEatableItemHandler& handler = **eatable;
    if (!IsTopping(handler)) {
      _currentFood = *eatable;
      _button->SetIsUnlocked(true);
      continue;
    }
    if (isToppingFound) continue;
    isToppingFound = true;
    LevelItem& topping = handler.GetMyLevelItem();
    const Ref<SpriteRenderer> renderer = topping.GetMyRenderer().As<SpriteRenderer>();
    if (!renderer || !renderer->GetSprite()) continue;
    _topping = TextureNameOf(*renderer->GetSprite());
    _toppingPrefabReference = topping.GetPDPrefabGuid();
  }
}

void LevelIceCreamContainerMachine::CreateIceCream() {
  if (_isWorking) return;
  // Comes before the checks, so a press with nothing to work on still shows the on animation.
  _skeletonAnimation->SetAnimation(0, _idleOnAnimation);
  if (!_container || !_currentFood || !_currentFood->GetComponent<LevelEffectColorHandler>()) return;

  _isWorking = true;
  _blocker->SetActive(true);
  _skeletonAnimation->ClearTracks();
  _skeletonAnimation->QueueAnimation(0, _workingAnimation, false, WORKING_DELAY_SECONDS);
  if (!_workingSoundName.empty()) SoundManager::instance->Play(_workingSoundName);
  Utils::SetTimer(*this, FILL_SECONDS, [this] { FillContainer(); });
}

void LevelIceCreamContainerMachine::FillContainer() {
  // Either may have been taken away while the machine worked.
  if (_container && _currentFood) {
    _container->FillContainer(_currentFood->GetComponent<LevelEffectColorHandler>()->GetColor(), _topping,
                              _toppingPrefabReference);
  }
  // Goes on even when nothing was filled, since only FinishMachineProcess lifts the blocker and
  // clears _isWorking.
  _skeletonAnimation->QueueAnimation(0, _idleOffAnimation);
  Utils::SetTimer(*this, FINISH_SECONDS, [this] { FinishMachineProcess(); });
}

void LevelIceCreamContainerMachine::FinishMachineProcess() {
  _button->SetIsUnlocked(false);
  _blocker->SetActive(false);
  // The tub stays known but the flavour is forgotten, so the next round needs a new scan to find
  // food and unlock the button.
  _currentFood = nullptr;
  _isWorking = false;
}

}  // namespace game
