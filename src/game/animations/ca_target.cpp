/*
 * Plays one contextual animation at a time on a target and keeps the list of handlers that offer
 * them. PlayContextualAnimation records the handler, config and play type, lets the handler
 * prepare, then starts the track entry. The callbacks from WatchEntry lead from that entry to
 * EndContextualAnimation and, when a one-shot completes, on to an idle. Adding or removing
 * handlers also settles which one is locked and tells listeners. The current play can be saved,
 * and comes back as a callback to run later.
 */
#include "game/animations/ca_target.h"

#include "engine/skeleton/track_entry.h"
#include "game/core/persistence/pd_scene_object.h"
#include "game/level/manager/level_manager.h"

namespace game {
namespace {

constexpr int kBodyTrack = 0;

}  // namespace

void ICATarget::PlayContextualAnimation(LevelCAHandlerBase& handler, Shared<LevelCAConfig> animationConfig,
                                        CAPlayType playType) {
  const LevelCAConfig& config = *animationConfig;
  if (config.name.empty()) return Log::Error("{} animationConfig.name is null or empty!", GetTransform().GetName());

  OnBeforePlayContextualAnimation();
  // A handler that plays again over itself gets a second begin with no end in between.
  if (CurrentCAHandler && CurrentCAHandler != &handler) CurrentCAHandler->OnAnimationEnd(*this);
  // Gives each play its own number for the callbacks in WatchEntry to compare. If play 7 replaces
  // play 6, a late interrupt from 6 finds 7 here and leaves the new state alone. It must rise
  // before SetAnimation, which can interrupt the old entry.
  ++ContexualAnimationCounter;
  CurrentCAPlayType = playType;
  CurrentCAHandler = handler;
  CurrentCAConfig = animationConfig;
  handler.OnAnimationBegin(*this, config);

  const bool isIdle = playType == CAPlayType::PlayingAlternateIdle;
  if (!isIdle && playType != CAPlayType::PlayingNormalAnimation) {
    return Log::Error("No case found for playType[{}]", playType);
  }
  const std::string name = isIdle ? config.alternateIdleAnimation : LevelCAConfig::CreateAnimationName(handler, config);
  // An alternate idle loops whatever its config says, so a config with repetitions 1 can serve
  // both the one-shot and the idle after it.
  const bool isLooping = isIdle || config.repetitions <= 0;
  const Shared<TrackEntry> entry = SetAnimation(name, isLooping, config.ensureRequiredTextures, kBodyTrack);
  WatchEntry(*entry, isLooping, handler, animationConfig);
  // Until the level manager's post-init, the pose is taken at once and not blended in.
  if (!LevelManager::IsManagerPostInit()) entry->SetMixDuration(0);
  handler.OnAnimationPostBegin(*this, config, *entry);
}

void ICATarget::WatchEntry(TrackEntry& entry, bool isLooping, LevelCAHandlerBase& handler,
                           const Shared<LevelCAConfig>& config) {
  const int play = ContexualAnimationCounter;
  const auto onCutOff = [this, play] {
    if (ContexualAnimationCounter != play) return;
    // Raised before the state is cleared, so listeners can still read the current handler and
    // config.
    CATargetEvents::OnCAAnimationInterruptAction(*this);
    EndContextualAnimation();
  };
  entry.OnInterrupt.Add(AsOwner(), onCutOff);
  // For a loop, ending at all counts as being cut off. A one-shot is expected to complete instead.
  if (isLooping) {
    entry.OnEnd.Add(AsOwner(), onCutOff);
  } else if (config->repetitions == 1) {
    // The handler is held as a Ref because it may be gone by the time the entry completes. The
    // shared config stays alive through the capture.
    entry.OnComplete.Add(AsOwner(), [this, play, played = Ref(&handler), config] {
      if (ContexualAnimationCounter == play) OnCompletedOnce(played, config);
    });
  } else {
    Log::Error("No supported!");
  }
}

void ICATarget::OnCompletedOnce(Ref<LevelCAHandlerBase> handler, Shared<LevelCAConfig> config) {
  // Both values are read before EndContextualAnimation resets them.
  const bool isLocked = CurrentCAHandler && CurrentCAHandler->IsLockedToTarget();
  const CAPlayType playType = CurrentCAPlayType;
  EndContextualAnimation();
  if (playType != CAPlayType::PlayingNormalAnimation) return;
  if (!handler) return ReturnToIdleAnimation();

  const bool shouldReturn = handler->ShouldReturnToIdleAnimationAtEndOfAnimation();
  const bool playsAlternateIdle = shouldReturn && !config->alternateIdleAnimation.empty();
  // The alternate idle wins over the locked animation. If the handler is neither locked nor wants
  // a return to idle, the track is left as it is.
  if (isLocked && !playsAlternateIdle) {
    SetAnimation(handler->GetLockedAnimationName(), true, false, kBodyTrack);
  } else if (shouldReturn) {
    ReturnToIdleAnimationInternal(*handler, config);
  }
}

void ICATarget::EndContextualAnimation() {
  if (CurrentCAHandler) CurrentCAHandler->OnAnimationEnd(*this);
  CurrentCAPlayType = CAPlayType::None;
  CurrentCAConfig = nullptr;
  CurrentCAHandler = nullptr;
}

void ICATarget::ReturnToIdleAnimationInternal(LevelCAHandlerBase& handler, Shared<LevelCAConfig> config) {
  if (config->alternateIdleAnimation.empty()) return ReturnToIdleAnimation();
  PlayContextualAnimation(handler, config, CAPlayType::PlayingAlternateIdle);
}

ICATarget::AddedHandlers ICATarget::AddCAHandlers(SceneObject& object) {
  AddedHandlers added;
  for (const auto& handler : object.GetComponents<LevelCAHandlerBase>()) {
    // AddUnique is tested last, so a handler that fails the other checks never enters the list,
    // and one already listed is not reported as added.
    if (!handler->IsEnabled() || !handler->IsValidForTarget(*this) || !AddUnique(CAHandlers, handler)) continue;
    added.handlers.push_back(handler);
    added.isAtLeastOneRelevant = added.isAtLeastOneRelevant || handler->IsRelevantForTarget(*this);
  }
  return added;
}

// Appends as is. The checks for enabled, valid and duplicate handlers are in AddCAHandlers.
void ICATarget::AddCAHandler(LevelCAHandlerBase& handler) { CAHandlers.emplace_back(handler); }

void ICATarget::AddCAHandlersAndUpdateGame(SceneObject& object) {
  const AddedHandlers added = AddCAHandlers(object);
  if (added.handlers.empty()) return;

  // If several of the new handlers lock, the first one found is taken.
  const auto locking = std::ranges::find_if(added.handlers, [](const auto& it) { return it->IsLockedToTarget(); });
  if (locking != added.handlers.end()) {
    LockedCAHandler = *locking;
    OnAddedCAHandlerWithLockedAnimation(**locking);
  }
  EnsureContextualAnimationTypes();
  if (LockedCAHandler) SetAnimation(LockedCAHandler->GetLockedAnimationName(), true, false, kBodyTrack);
  // Handlers hear of it only once the list is filtered and the locked animation is set.
  for (const auto& handler : added.handlers) handler->OnAddedToTarget(*this);
  if (added.isAtLeastOneRelevant && LevelManager::IsManagerPostInit()) {
    CATargetEvents::OnUpdateCAListAction(*this, true);
  }
}

LevelCAHandlers ICATarget::RemoveCAHandlers(SceneObject& object) {
  LevelCAHandlers removed;
  for (const auto& handler : object.GetComponents<LevelCAHandlerBase>()) {
    if (RemoveFirst(CAHandlers, handler)) removed.push_back(handler);
  }
  return removed;
}

void ICATarget::RemoveCAHandlersAndUpdateGame(SceneObject& object, bool playIdleAnimation) {
  const LevelCAHandlers removed = RemoveCAHandlers(object);
  if (removed.empty()) return;

  EnsureContextualAnimationTypes();
  for (const auto& handler : removed) handler->OnRemovedFromTarget(*this);
  // Worked out before the next line clears the locked handler, as the choice of idle below depends
  // on it.
  const bool wasLocked = Contains(removed, LockedCAHandler);
  if (wasLocked) LockedCAHandler = nullptr;
  // Before post-init the list and the lock are brought up to date, but no idle is played and no
  // event is raised.
  if (!LevelManager::IsManagerPostInit()) return;

  if (playIdleAnimation && !IsMoving() && (wasLocked || Contains(removed, CurrentCAHandler))) ReturnToIdleAnimation();
  CATargetEvents::OnUpdateCAListAction(*this, false);
}

void ICATarget::EnsureContextualAnimationTypes() {
  // Drops handlers that no longer exist, and those that have stopped being valid if they take part
  // in this check.
  std::erase_if(CAHandlers, [this](const Ref<LevelCAHandlerBase>& handler) {
    return !handler || (ShouldIncludeInEnsureCheck(*handler) && !handler->IsValidForTarget(*this));
  });
}

LevelCAHandlers ICATarget::GetRelevantHandlers() {
  LevelCAHandlers relevant = CAHandlers;
  std::erase_if(relevant, [this](const auto& handler) { return !handler || !handler->IsRelevantForTarget(*this); });
  // Lower priority values come first, and equal ones keep their order in the list. Null entries
  // are already gone, so the projection can dereference.
  std::ranges::stable_sort(relevant, {}, [](const auto& handler) { return handler->GetPriority(); });
  return relevant;
}

LevelCAPD ICATarget::CreatePersistentData() const {
  LevelCAPD data;
  if (CurrentCAPlayType == CAPlayType::None) return data;
  data.playType = CurrentCAPlayType;
  // A play type other than None implies a config, since the two are set together and cleared
  // together.
  data.config = *CurrentCAConfig;
  if (CurrentCAHandler && CurrentCAHandler->HasComponent<PDSceneObject>()) {
    data.handlerSceneGuid = PDSceneObject::GuidOf(CurrentCAHandler->GetObject());
    data.handlerName = CurrentCAHandler->GetHandlerName();
  }
  return data;
}

Callback<> ICATarget::GetApplyPersistentDataAction(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  const std::optional<LevelCAPD> saved = PDUtils::TryGetDataIfExists<LevelCAPD>(allData);
  if (!saved || !saved->config.IsValid()) return {};
  // A set isPlaying overrides the saved play type.
  const CAPlayType playType = saved->isPlaying ? CAPlayType::PlayingNormalAnimation : saved->playType;
  const Ref<SceneObject> object = sceneObjects.FindObject(saved->handlerSceneGuid);
  if (playType == CAPlayType::None || !object) return {};

  for (const auto& handler : object->GetComponents<LevelCAHandlerBase>()) {
    if (handler->GetHandlerName() != saved->handlerName) continue;
    // The handler is checked again when the callback runs, as it may be destroyed in between. The
    // config is a copy, because the saved data ends with this call.
    return {AsOwner(), [this, handler, playType, config = MakeShared<LevelCAConfig>(saved->config)] {
              if (handler) PlayContextualAnimation(*handler, config, playType);
            }};
  }
  return {};
}

}  // namespace game
