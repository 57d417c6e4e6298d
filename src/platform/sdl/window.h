#pragma once

#include <memory>

#include "engine/core/math.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/window_input.h"

struct SDL_Window;
struct SDL_WindowEvent;

namespace platform {

/// The game's resizable window, with an OpenGL ES 3.0 context that is current for as long as it lives.
class Window {
 public:
  /// Throws `std::runtime_error`, with one line for the player, when there is no display or no OpenGL ES.
  Window(const char* title, engine::Vector2Int size);

  /// Takes in what the window system has reported: input goes to `Input`, and the size to `Screen`.
  void PollEvents();
  /// Rests until there is something to poll, or for a tenth of a second.
  void WaitForEvents();
  /// Shows what was drawn.
  void Present();

  /// Drops the player's input from now on, and no longer waits for the display: a script is playing.
  void HandOverToScript();
  void SetPortraitForced(bool isForced) { _isPortraitForced = isForced; }
  /// Where the screen's lower left corner lies in the framebuffer.
  engine::Vector2Int GetScreenOrigin() const { return {_letterbox.x, _letterbox.y}; }

  /// Of the display that it is on; 0 when unknown.
  float GetDpi() const;
  /// Where the game's screen lies on the display, in points from its top left corner, and the X11 window that
  /// shows it; `x11Window` is 0 under another window system.
  struct Placement {
    unsigned long x11Window = 0;
    engine::Vector2Int position;
    engine::Vector2Int size;
  };
  Placement GetScreenPlacement() const;

  bool IsCloseRequested() const { return _isCloseRequested; }
  /// Minimised, or another window has taken the focus.
  bool IsInBackground() const { return _isMinimised || _hasLostFocus; }
  /// It was uncovered or resized since the last `Present`.
  bool NeedsRedraw() const { return _needsRedraw && !_isMinimised; }

 private:
  /// Keeps SDL's video part running.
  struct Video {
    Video();
    Video(const Video&) = delete;
    ~Video();
  };

  void HandleWindowEvent(const SDL_WindowEvent& event);
  void SyncSize();
  void SyncSwapInterval();

  Video _video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  std::unique_ptr<void, void (*)(void*)> _context;
  WindowInput _input;
  Letterbox _letterbox;
  bool _isScripted = false;
  bool _isPortraitForced = false;
  bool _isCloseRequested = false;
  bool _isMinimised = false;
  bool _hasLostFocus = false;
  bool _needsRedraw = false;
};

}  // namespace platform
