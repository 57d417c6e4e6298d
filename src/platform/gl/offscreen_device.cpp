#include "platform/gl/offscreen_device.h"

#include <GLES3/gl3.h>

#include "engine/render/batcher.h"
#include "engine/render/surface.h"

namespace platform {

using namespace engine;

void OffscreenDevice::Draw(const Batcher& batches, Surface* target, std::optional<Color> background) {
  if (!target && (!_screen || _screen->GetSize() != batches.GetPixels())) {
    _screen = std::make_shared<Surface>(batches.GetPixels());
  }
  GlDevice::Draw(batches, target ? target : _screen.get(), background);
}

void OffscreenDevice::WarmUp(std::span<const DrawKind> kinds) {
  // Its screen is a surface, as a camera's target is.
  std::vector<DrawKind> intoSurface(kinds.begin(), kinds.end());
  for (DrawKind& kind : intoSurface) kind.isIntoTarget = true;
  GlDevice::WarmUp(intoSurface);
}

void OffscreenDevice::EndFrame() {
  // With no window to wait for, unfinished frames would pile up.
  if (DrawsEveryFrame()) glFinish();
  GlDevice::EndFrame();
}

}  // namespace platform
