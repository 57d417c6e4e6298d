#pragma once

#include "engine/ui/canvas.h"
#include "framework/mivo.h"

namespace mivo {

ENGINE_ENUM(ScreenTransition, None, Slide);
/// The side that the new screen comes from.
ENGINE_ENUM(ScreenTransitionDirection, Left, Right);

/// Moves between scenes that have a root named "Canvas", whose first child is the screen.
class ScreenLoader : public Component {
  ENGINE_TYPE(ScreenLoader);

 public:
  /// A scene's name or index.
  using SceneIdentifier = std::variant<std::string, int>;

  static inline Ref<ScreenLoader> instance;
  /// When a slide starts, and when any move ends; with the object that the caller wanted carried along.
  static inline StaticEvent<Ref<SceneObject>> OnStartLoadingScreenCallback;
  static inline StaticEvent<Ref<SceneObject>> OnEndLoadingScreenCallback;

  // These do nothing during another move, or in a scene without a "Canvas".
  void MoveToScene(std::string sceneName, ScreenTransitionDirection direction, float duration = 0,
                   ScreenTransition screenTransition = ScreenTransition::None, Ref<SceneObject> objectToMove = {});
  /// A later scene comes from the right, and any other from the left.
  void MoveToScene(int sceneIndex, float duration = 0, ScreenTransition screenTransition = ScreenTransition::None,
                   Ref<SceneObject> objectToMove = {});

  bool IsLoadingScreen() const { return _move.IsRunning(); }
  /// A load takes one step, so this is 0 or 1.
  float GetProgress() const { return _load && _load->IsDone() ? 1 : 0; }

 private:
  struct Request {
    SceneIdentifier scene;
    float duration;
    ScreenTransition transition;
    ScreenTransitionDirection direction;
    Ref<SceneObject> objectToMove;
  };

  void OnCreate() override;
  void MoveToSceneInternal(Request request);
  Routine Move(Request request, Ref<Canvas> current);
  static Routine Slide(Request request, Ref<Canvas> current, Ref<Canvas> next);

  RoutineHandle _move;
  std::optional<SceneOperation> _load;
};

}  // namespace mivo
