/*
 * Centres the object in the scroll views around it, and turns to the game camera only when there
 * are none.
 */
#include "app/scroll_to.h"

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/rect_transform.h"
#include "game/core/camera/game_camera.h"

namespace app {

using namespace engine;
using game::GameCamera;

void ScrollTo(const SceneObject& object) {
  std::vector<Ref<ScrollView>> views = object.GetComponentsInParent<ScrollView>();
  // Drops views whose content does not hold the object, since scrolling them would not move it.
  std::erase_if(views, [&](const Ref<ScrollView>& view) { return !object.IsChildOf(view->GetContent().GetObject()); });
  for (const Ref<ScrollView>& view : views) view->CenterOn(*object.GetComponentInParent<RectTransform>());
  if (!views.empty() || !GameCamera::Current) return;
  // A tween still running could pull the camera away again.
  GameCamera::Current->StopTween();
  GameCamera::Current->FocusOnXPosition(object.GetPosition().x);
}

}  // namespace app
