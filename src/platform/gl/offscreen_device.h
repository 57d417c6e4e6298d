#pragma once

#include <memory>

#include "platform/gl/gl_device.h"
#include "platform/gl/offscreen_context.h"

namespace platform {

/// The same renderer with no window and no display: `Services::Provide<RenderDevice, OffscreenDevice>()`.
/// Throws `std::runtime_error` when the system has no OpenGL ES.
class OffscreenDevice : private OffscreenContext, public GlDevice {
 public:
  enum class Frames { OnlyCaptured, All };

  explicit OffscreenDevice(Frames frames = Frames::OnlyCaptured) : _frames(frames) {}

  bool DrawsEveryFrame() const override { return _frames == Frames::All; }
  void Draw(const engine::Batcher& batches, engine::Surface* target, std::optional<engine::Color> background) override;
  void EndFrame() override;
  void WarmUp(std::span<const engine::DrawKind> kinds) override;

 private:
  Frames _frames;
  std::shared_ptr<engine::Surface> _screen;
};

}  // namespace platform
