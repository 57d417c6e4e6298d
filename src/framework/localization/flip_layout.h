#pragma once

#include "framework/mivo.h"

namespace engine {
class LayoutGroup;
}

namespace mivo {

/// Mirrors its layout group, or else its children, when it is created under a right-to-left language.
class FlipLayout : public Component {
  ENGINE_TYPE(FlipLayout);

 private:
  void OnCreate() override;
  void FlipGroup(LayoutGroup& group) const;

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
