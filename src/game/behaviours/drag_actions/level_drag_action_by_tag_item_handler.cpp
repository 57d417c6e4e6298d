/*
 * Narrows the drag targets to consumers whose tags pass the configured test, and forwards enter
 * and exit to the target itself, which decides what happens.
 */
#include "game/behaviours/drag_actions/level_drag_action_by_tag_item_handler.h"

#include "game/core/utils/hierarchy_log.h"

namespace game {

REGISTER_COMPONENT(LevelDragActionByTagItemHandler, LevelDragActionItemHandlerCore, _tags, _tagTestType);

bool LevelDragActionByTagItemHandler::FilterTarget(ILevelConsumer& consumer) {
  // With no tags set nothing is a target, whichever test type is chosen.
  if (_tags.empty()) return false;
  const SceneObject& target = consumer.GetTransform();
  const Ref<LevelTagHandler> tagHandler = target.GetComponent<LevelTagHandler>();
  if (!tagHandler) {
    WenzoUtils::LogErrorWithInfo(fmt::format("No LevelTagHandler found for {}!", target.GetName()), this);
    return false;
  }
  return LevelTagUtils::PerformTest(_tagTestType, _tags, tagHandler->GetTags());
}

void LevelDragActionByTagItemHandler::OnTargetExit(Ref<ILevelDragActionTagTarget> target, ExitReasonType) {
  // A target destroyed during the drag is null here and gets no call.
  if (target) target->OnExit(*this);
}

}  // namespace game
