#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/batcher.h"
#include "engine/render/render_device.h"

namespace platform {

class GlPrograms;
class GlSurfaces;

/// Draws with OpenGL ES 3.0. A context must be current for as long as it lives. The screen is that context's own
/// framebuffer, which needs 8 stencil bits; whoever owns it shows it after `Phase::Draw`.
class GlDevice : public engine::RenderDevice {
 public:
  GlDevice();
  ~GlDevice() override;

  /// Where the screen's lower left corner lies in the framebuffer. What is around the screen stays black.
  void SetScreenOrigin(engine::Vector2Int origin) { _screenOrigin = origin; }

  bool DrawsEveryFrame() const override { return true; }
  void Draw(const engine::Batcher& batches, engine::Surface* target, std::optional<engine::Color> background) override;
  engine::Image ReadBack(engine::Surface& target) override;
  void EndFrame() override;
  void PreparePages(std::span<const engine::PageUse> pages, bool isNewScene) override;
  bool AwaitPages(std::chrono::milliseconds most) override;
  std::optional<int> GetFinestLevelHeld(const engine::Surface& page) const override;
  void WarmUp(std::span<const engine::DrawKind> kinds) override;
  void MakeReady(const engine::SpriteCache::Ahead& ahead) override;
  bool TakeUpRows(engine::Surface& surface, int64_t& texels) override;

  /// How many shader programs the driver has compiled and linked for it so far.
  int CountProgramsLinked() const;

 private:
  /// Gives what opaque rectangles leave unpainted of the view, around.
  engine::PixelRect Upload(const engine::Batcher& batches);

  std::unique_ptr<GlPrograms> _programs;
  std::unique_ptr<GlSurfaces> _surfaces;
  unsigned _vertexArray = 0;
  unsigned _vertexBuffer = 0;
  unsigned _indexBuffer = 0;
  std::vector<uint32_t> _indices;
  /// How many of them each batch has.
  std::vector<uint32_t> _indexCounts;
  /// The corners of the parts that quads are cut to, after the batches' own.
  std::vector<engine::GpuVertex> _addedVertices;
  engine::Vector2Int _screenOrigin;
  std::vector<engine::DrawKind> _warmKinds;
  /// What the warming draws sample and draw into.
  std::shared_ptr<engine::Surface> _warmPicture;
  std::shared_ptr<engine::Surface> _warmTarget;
};

}  // namespace platform
