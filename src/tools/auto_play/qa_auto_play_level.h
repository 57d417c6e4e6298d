#pragma once

#include <functional>

#include "game/game.h"

namespace game {
class LevelContextualAnimationItem;
}

namespace tools {

using namespace game;

class QAAutoPlayManager;

/// Plays a level as a child might, over and over: calls a friend in by phone, makes it act, and sits it down.
class QAAutoPlayLevel {
 public:
  explicit QAAutoPlayLevel(QAAutoPlayManager& manager) : _manager(manager) {}

  /// Once a frame while a level is open: begins the next round when the last one is over.
  void OnUpdate();
  bool IsInProgress() const { return _isInProgress; }

  /// Those of a list that the camera shows, nearest to the position first.
  template <class T>
  static std::vector<Ref<T>> GetItemsInCameraBoundsAndSortedByDistance(const std::vector<Ref<T>>& items,
                                                                       Vector2 position) {
    std::vector<Ref<Component>> components(items.begin(), items.end());
    std::vector<Ref<T>> sorted;
    for (const Ref<Component>& each : SortInView(std::move(components), position)) sorted.push_back(each.As<T>());
    return sorted;
  }

 private:
  void FindNextAction();
  Routine TakeCharacterFromPhone();
  static Routine Click(Ref<Component> component);
  static void DragTo(Ref<Component> component, Vector2 destination, std::function<void()> onComplete);
  static std::vector<Ref<LevelContextualAnimationItem>> GetAvailableCAAnimationUIItems();
  static std::vector<Ref<Component>> SortInView(std::vector<Ref<Component>> items, Vector2 position);

  QAAutoPlayManager& _manager;
  bool _isInProgress = false;
};

}  // namespace tools
