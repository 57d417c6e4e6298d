#pragma once

namespace platform {

/// An OpenGL ES 3.0 context with no framebuffer of its own, current for as long as it lives.
class OffscreenContext {
 public:
  /// Throws `std::runtime_error` when the system has none to give.
  OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  ~OffscreenContext();

 private:
  void* _context = nullptr;
};

}  // namespace platform
