/*
 * Opens the window and its OpenGL ES context through SDL, and turns SDL's events into window state
 * and game input. `PollEvents` first brings the size up to date, so that the input that follows is
 * converted with the right letterbox. Window events change the flags behind `IsInBackground` and
 * `NeedsRedraw`, and other events reach `_input` only while the window is in front and no script
 * plays. The members are built in the order video, window, context, and torn down in reverse,
 * since each needs the one before.
 */
#include "platform/sdl/window.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/screen.h"
#include "engine/scene/app.h"

namespace platform {

using namespace engine;

namespace {

constexpr int kRestMilliseconds = 100;
constexpr int kSmallestSide = 64;
/// Displays of 59.94 Hz report 59.
constexpr int kSlowestSyncedRate = engine::Time::kFramesPerSecond - 1;

[[noreturn]] void Fail(std::string_view what) {
  // SDL's own reason is added in brackets, so this must run before another SDL call replaces it.
  throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

SDL_Window* CreateWindow(const char* title, Vector2Int size) {
  // SDL reads these attributes when it creates the window and the context, so setting them later
  // would have no effect here.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) Fail("cannot open a window with OpenGL ES 3.0");
  SDL_SetWindowMinimumSize(window, kSmallestSide, kSmallestSide);
  return window;
}

}  // namespace

Window::Video::Video() {
  // Left to itself SDL falls back to drivers that show nothing, and the game would run unseen.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
  // SDL's hints are set before the video part starts. Without this one SDL would install its own
  // handlers for SIGINT and SIGTERM.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Otherwise each touch would also arrive as a mouse event, and one finger would press twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also counts as a press in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to play on; --headless runs without one");
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const char* title, Vector2Int size)
    : _window(CreateWindow(title, size), &SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), &SDL_GL_DeleteContext) {
  if (!_context) Fail("this display has no OpenGL ES 3.0");
  // Nothing is typed, and an input method would swallow the back key.
  SDL_StopTextInput();
  // Needs the current context, which `SDL_GL_CreateContext` has just made.
  SyncSwapInterval();
  SyncSize();
}

void Window::PollEvents() {
  // `SetPortraitForced` only stores its flag, and this is where a change of it takes effect.
  SyncSize();
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT: _isCloseRequested = true; break;
      case SDL_APP_LOWMEMORY: App::OnLowMemory(); break;
      case SDL_WINDOWEVENT: HandleWindowEvent(event.window); break;
      default:
        if (!_isScripted && !IsInBackground()) _input.Handle(event);
    }
  }
}

// With a null event SDL leaves what arrived in the queue, for `PollEvents` to take.
void Window::WaitForEvents() { SDL_WaitEventTimeout(nullptr, kRestMilliseconds); }

float Window::GetDpi() const {
  float dpi = 0;
  SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window.get()), &dpi, nullptr, nullptr);
  return dpi;
}

Window::Placement Window::GetScreenPlacement() const {
  Placement placement;
  SDL_SysWMinfo info;
  // SDL requires the caller's version here before it fills in the rest.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(_window.get(), &info) && info.subsystem == SDL_SYSWM_X11)
    placement.x11Window = info.info.x11.window;
  Vector2Int origin;
  Vector2Int points;
  Vector2Int pixels;
  SDL_GetWindowPosition(_window.get(), &origin.x, &origin.y);
  SDL_GetWindowSize(_window.get(), &points.x, &points.y);
  SDL_GL_GetDrawableSize(_window.get(), &pixels.x, &pixels.y);
  // The letterbox counts pixels from the bottom; the display counts points from the top.
  const float pointsPerPixel = pixels.x > 0 ? static_cast<float>(points.x) / static_cast<float>(pixels.x) : 1;
  const auto toPoints = [pointsPerPixel](int pixelCount) {
    return static_cast<int>(std::lround(static_cast<float>(pixelCount) * pointsPerPixel));
  };
  // For example, a window of 1000 by 500 points with 2000 by 1000 pixels, forced to portrait, has
  // a letterbox 500 pixels wide at x = 750. At half a point per pixel that is 250 points wide, 375
  // from the window's left edge, and `top` is 1000 - 0 - 1000 = 0.
  const int top = pixels.y - _letterbox.y - _letterbox.height;
  placement.position = {origin.x + toPoints(_letterbox.x), origin.y + toPoints(top)};
  placement.size = {toPoints(_letterbox.width), toPoints(_letterbox.height)};
  return placement;
}

void Window::Present() {
  SDL_GL_SwapWindow(_window.get());
  _needsRedraw = false;
}

void Window::HandOverToScript() {
  _isScripted = true;
  SyncSwapInterval();
}

void Window::HandleWindowEvent(const SDL_WindowEvent& event) {
  const bool wasInBackground = IsInBackground();
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: _hasLostFocus = true; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: _hasLostFocus = false; break;
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: _isMinimised = true; break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: _isMinimised = false; break;
    case SDL_WINDOWEVENT_EXPOSED: _needsRedraw = true; break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: SyncSize(); break;
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: SyncSwapInterval(); break;
  }
  // Only the step into the background cancels, because the releases may never be reported from
  // there. Losing the focus and then being minimised cancels once.
  if (IsInBackground() && !wasInBackground && !_isScripted) _input.CancelPointers();
}

void Window::SyncSize() {
  Vector2Int points;
  Vector2Int pixels;
  SDL_GetWindowSize(_window.get(), &points.x, &points.y);
  SDL_GL_GetDrawableSize(_window.get(), &pixels.x, &pixels.y);
  const Letterbox letterbox = Letterbox::Fit(pixels.x, pixels.y, _isPortraitForced);
  // Passed on even when the letterbox is unchanged, because the size in points can change on its
  // own.
  _input.SetGeometry(points, pixels, letterbox);
  // Stores the new letterbox and compares the old one with it, so `Screen` hears only of real
  // changes.
  if (std::exchange(_letterbox, letterbox) == letterbox) return;
  _needsRedraw = true;
  engine::Screen::SetSize({letterbox.width, letterbox.height});
}

// Waiting for the display prevents tearing, but on a slow one it would hold the game below its frame rate.
void Window::SyncSwapInterval() {
  // Zeroed, so that when the display's mode is unknown the rate counts as 0 and there is no
  // waiting. A rate of 59 waits for the display, and 50 does not.
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
  SDL_GL_SetSwapInterval(!_isScripted && mode.refresh_rate >= kSlowestSyncedRate ? 1 : 0);
}

}  // namespace platform
