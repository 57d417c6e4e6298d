#pragma once

#include "engine/render/render_device.h"
#include "engine/render/surface.h"

namespace testing_support {

/// Draws nothing and reads back blank pictures; tests override the one call that they watch.
class BlankRenderDevice : public engine::RenderDevice {
 public:
  bool DrawsEveryFrame() const override { return false; }
  void Draw(const engine::Batcher&, engine::Surface*, std::optional<engine::Color>) override {}
  engine::Image ReadBack(engine::Surface& target) override { return engine::Image(target.GetSize()); }
  void EndFrame() override {}
};

}  // namespace testing_support
