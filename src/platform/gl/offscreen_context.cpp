#include "platform/gl/offscreen_context.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <stdexcept>

namespace platform {

namespace {

/// Stays open for the life of the process: loading the driver is slow, and a test may start many runs.
EGLDisplay GetDisplay() {
  static const EGLDisplay display = [] {
    EGLDisplay opened = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (opened == EGL_NO_DISPLAY) opened = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    return eglInitialize(opened, nullptr, nullptr) ? opened : EGL_NO_DISPLAY;
  }();
  return display;
}

}  // namespace

OffscreenContext::OffscreenContext() {
  constexpr EGLint kAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  eglBindAPI(EGL_OPENGL_ES_API);
  _context = eglCreateContext(GetDisplay(), EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kAttributes);
  if (_context && eglMakeCurrent(GetDisplay(), EGL_NO_SURFACE, EGL_NO_SURFACE, _context)) return;
  if (_context) eglDestroyContext(GetDisplay(), _context);
  throw std::runtime_error("OpenGL ES 3.0 is not available");
}

OffscreenContext::~OffscreenContext() {
  eglMakeCurrent(GetDisplay(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(GetDisplay(), _context);
}

}  // namespace platform
