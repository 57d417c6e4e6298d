#pragma once

#include "engine/tween/tween.h"
#include "framework/mivo.h"

namespace mivo {

class BottomCat;

/// Pops a panel in and out while the cat comes and goes.
class WindowWithCat : public Component {
  ENGINE_TYPE(WindowWithCat);

 public:
  void Init();
  void PlayOpenAnimation();
  void PlayCloseAnimation(Callback<> onFinish);
  bool IsTweenInProgress() const { return _scaling.IsRunning(); }

 private:
  // Settings
  Ref<SceneObject> _window;
  Ref<BottomCat> _bottomCat;
  bool _fitToScreen = true;

  Vector2 _startScale{1, 1};
  Tween _scaling;
};

}  // namespace mivo
