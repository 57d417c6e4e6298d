#pragma once

#include <vector>

#include "engine/input/pointer.h"

namespace engine {

/// Turns reports that arrive at any time into one consistent state per frame. Game code reads it through `Input`.
class InputState {
 public:
  void Press(int pointerId, Vector2 position);
  /// For the mouse this also works with the button up.
  void Move(int pointerId, Vector2 position);
  void Release(int pointerId, Vector2 position);
  /// Lifts every pointer without a click, for when their releases will never be reported.
  void CancelPointers();
  void TurnWheel(Vector2 notches);
  void PressBack();

  /// Takes in the reports since the last frame. A tap shorter than a frame is spread over two.
  void BeginFrame();

 private:
  friend class Input;

  struct Report {
    enum class Kind { Press, Move, Release, Cancel };
    Kind kind;
    int pointerId;
    Vector2 position;
  };

  Pointer* Find(int pointerId);
  void AgePointers();
  bool MustWaitAFrame(const Report& report);
  void Apply(const Report& report);

  std::vector<Report> _reports;
  Vector2 _reportedWheel;
  bool _isBackReported = false;

  std::vector<Pointer> _pointers;
  Vector2 _primaryPosition;
  Vector2 _wheel;
  bool _backWentDown = false;
  bool _isMultiTouchEnabled = true;
};

}  // namespace engine
