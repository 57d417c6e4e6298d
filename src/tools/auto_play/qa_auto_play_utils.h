#pragma once

#include <functional>

#include "engine/input/pointer_event.h"
#include "game/game.h"

namespace tools {

using namespace game;

/// How the bot touches the game: synthetic pointer events, sent straight to the handlers of one object, as the event
/// system would send those of a finger there.
namespace QAAutoPlayUtils {

/// Every synthetic event comes from this pointer, which no finger or mouse has.
inline constexpr int kPointerId = 100;

/// An event of the bot's pointer at the screen point of a place in the world, as the main camera shows it.
PointerEvent GetEventData(float x, float y);
/// Where a finger would touch the object's origin: through its canvas for a control, else through the main camera.
Vector2 GetScreenPoint(const SceneObject& object);

/// Presses the object at its position, and lets go a moment later, which clicks it. Nothing for a missing object.
void ClickOnObject(Ref<SceneObject> object);
/// A finger at the object's position would reach it: it is active, not shrunk away, and nothing lies in front of it.
/// Also true for a missing object, which there is no use waiting for.
bool CanBeTouched(Ref<SceneObject> object);
/// Ends when `CanBeTouched`, checking once a frame.
Routine WaitForPointerInteraction(Ref<SceneObject> object);
Routine ClickOnObjectWhenPossible(Ref<SceneObject> object);
/// Presses the object, picks it up, carries it there in the world and lets go of it. Only for what can be dragged.
void DragObjectTo(Ref<SceneObject> object, Vector2 destination, std::function<void()> onComplete);

/// The first active one.
template <class T>
Ref<T> FindObject() {
  return Scenes::FindFirst<T>();
}
/// All of them, inactive ones too.
template <class T>
std::vector<Ref<T>> FindObjects() {
  return Scenes::FindAll<T>(Include::Inactive);
}

/// Searches again and again, a little apart, until there are some, and hands them over.
template <class T>
Routine WaitForObjects(std::function<void(std::vector<Ref<T>>)> onComplete) {
  std::vector<Ref<T>> found = FindObjects<T>();
  while (found.empty()) {
    co_await Seconds(0.3f);
    found = FindObjects<T>();
  }
  onComplete(std::move(found));
}

/// The bot's own draws, so that its play moves nothing else that is random.
RandomStream& GetRandom();

/// Null for an empty list.
template <class T>
Ref<T> GetRandomItem(const std::vector<Ref<T>>& items) {
  if (items.empty()) return nullptr;
  return items[GetRandom().Range(0, static_cast<int>(items.size()))];
}

}  // namespace QAAutoPlayUtils

}  // namespace tools
