#pragma once

#include "game/game.h"

namespace engine {
class RectTransform;
}

namespace game {

class Application;
class PhoneApplications;
class PhoneBackButton;
class PhoneBody;
class PhoneTime;

/// The phone that slides into a level from the right. Its parts talk through their static events: see docs/phone.md.
class Phone : public Component {
  ENGINE_TYPE(Phone);

 public:
  /// Both with true for opening, and false for closing.
  static inline StaticEvent<bool> OnPhoneBeginAnimateAction;
  static inline StaticEvent<bool> OnPhoneEndAnimationAction;

  void Init();
  PhoneBody& GetBody() const;
  void CollapseTabClick();

 private:
  void OnCreate() override;
  void OnLateFrame() override;

  void Animate(bool value, bool isImmediate = false);
  void SlideIn();
  void SlideOut();
  void FinishAnimation();
  void OnApplicationClick(Application& application);
  /// True makes room for an application, and false brings the home screen back.
  void AnimateMainUI(bool value);
  void SetHeaderShrink(float progress);

  // Settings
  /// All that is seen of it.
  Ref<SceneObject> _parent;
  Ref<SceneObject> _collapseTab;
  Ref<RectTransform> _phoneContent;
  Ref<RectTransform> _header;
  Ref<RectTransform> _seperator;
  Ref<PhoneApplications> _applications;
  Ref<PhoneTime> _time;
  Ref<PhoneBackButton> _backButton;
  Ref<PhoneBody> _body;

  /// From the screen's right edge, so that it holds when the window is resized.
  float _openX = 0;
  bool _isActive = false;
  bool _isAnimating = false;
};

}  // namespace game
