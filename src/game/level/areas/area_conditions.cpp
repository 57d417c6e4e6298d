/*
 * Lets components on a consumer area veto items by label, tag or living cargo. They hook into the
 * area's CanConsumeItemAction when created and pass one shared flag along, so a refusal by one
 * condition outlasts the conditions after it.
 */
#include "game/level/areas/area_conditions.h"

#include "game/level/areas/level_consumer_area_base.h"
#include "game/level/items/level_item.h"
#include "game/level/items/level_living_being.h"

namespace game {

REGISTER_COMPONENT(LevelComsumerAreaConditionBase, Component);
REGISTER_COMPONENT(LevelConsumerAreaLabelConditionHandler, LevelComsumerAreaConditionBase, _label);
REGISTER_COMPONENT(LevelConsumerAreaTagConditionHandler, LevelComsumerAreaConditionBase, _testType, _tags);
REGISTER_COMPONENT(LevelConsumerAreaNoLivingBeingHandler, LevelComsumerAreaConditionBase);

void LevelComsumerAreaConditionBase::OnCreate() {
  // The area must sit on the same object and exist by now.
  GetComponent<LevelConsumerAreaBase>()->CanConsumeItemAction.Add(
      this, [this](LevelItem& item, bool& canConsume) { canConsume = canConsume && CanConsumeItem(item); });
}

bool LevelConsumerAreaLabelConditionHandler::CanConsumeItem(LevelItem& item) const {
  const auto label = item.GetComponent<LevelLabelHandler>();
  return label && label->GetLabel() == _label;
}

bool LevelConsumerAreaTagConditionHandler::CanConsumeItem(LevelItem& item) const {
  if (const auto tags = item.GetComponent<LevelTagHandler>()) {
    return LevelTagUtils::PerformTest(_testType, _tags, tags->GetTags());
  }
  // An item without a tag handler can't match, so it passes just the two negative tests.
  return _testType == LevelTagTestType::NotEqual || _testType == LevelTagTestType::NotContain;
}

bool LevelConsumerAreaNoLivingBeingHandler::CarriesLivingBeing(LevelItem& item) {
  // Children are searched only when items stand on this one.
  return item.HasComponent<ILevelLivingBeing>() ||
         (item.HasLevelItemsOnSelf() && item.GetComponentInChildren<ILevelLivingBeing>());
}

}  // namespace game
