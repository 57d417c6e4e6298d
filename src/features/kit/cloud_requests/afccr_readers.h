#pragma once

#include "engine/tween/tween.h"
#include "features/kit/core/afc_message_driven_handler_base.h"

namespace engine {
class Text;
}

namespace mivo {

/// Shows the text that a stored cloud reply holds at a path.
class AFCCRText : public AFCMessageDrivenHandlerBase {
  ENGINE_TYPE(AFCCRText);

 public:
  void PerformAction() override;

 private:
  // Settings
  std::string _cloudResponseKey;
  std::vector<std::string> _path;
  Ref<engine::Text> _text;
};

/// Waits as many seconds as a stored cloud reply says, such as the time until an offer ends.
class AFCCRTimerHandler : public AFCMessageDrivenHandlerBase {
  ENGINE_TYPE(AFCCRTimerHandler);

 public:
  void PerformAction() override;
  /// Starts again when it runs already.
  void StartTimer() { PerformAction(); }

 private:
  // Settings
  std::string _cloudResponseKey;
  std::vector<std::string> _path;
  CallList _onTimerComplete;

  Tween _timer;
};

/// Acts as soon as there is reply data under a response key, checking once a frame.
class AFCCRWaitForResponseData : public AFCMessageDrivenHandlerBase {
  ENGINE_TYPE(AFCCRWaitForResponseData);

 public:
  void PerformAction() override;
  void StartWaiting() { PerformAction(); }

 private:
  Routine WaitForData();

  // Settings
  std::string _cloudResponseKey;
  CallList _onResponseDataAvailable;

  RoutineHandle _waiting;
};

/// Opens the game whose id a stored cloud reply holds at a path, or its store page behind the parental gate.
class AFCCROpenGame : public Component {
  ENGINE_TYPE(AFCCROpenGame);

 public:
  void OpenGame();

 private:
  // Settings
  std::string _cloudResponseKey;
  std::vector<std::string> _path;
  std::string _parentalGameContext;
};

}  // namespace mivo
