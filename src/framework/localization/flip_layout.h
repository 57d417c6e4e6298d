#pragma once

#include "framework/mivo.h"

namespace engine {
class LayoutGroup;
}

namespace mivo {

/// Mirrors its layout group, or else its children, when it is created under a right-to-left language.
class FlipLayout : public Component {
  ENGINE_TYPE(FlipLayout);

 public:
  /// Mirrors the object's layout group, or else the places of its children, whatever the language.
  static void Flip(SceneObject& object, bool gridChildAlignment);

 private:
  void OnCreate() override;

  // Settings
  bool _gridChildAlignment = false;
};

/// Holds parts of a child back from its parent's `FlipLayout`.
class FlipParams : public Component {
  ENGINE_TYPE(FlipParams);

 public:
  struct FlipParam {
    bool dontFlip = false;
    bool dontChangeAnchor = false;
    bool dontChangePivot = false;
    bool dontChangePosition = false;

    ENGINE_RECORD(FlipParam, dontFlip, dontChangeAnchor, dontChangePivot, dontChangePosition);
  };

  FlipParam param;
};

}  // namespace mivo
