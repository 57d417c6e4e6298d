#include "engine/render/graphics.h"

#include "engine/core/per_run.h"
#include "engine/core/screen.h"
#include "engine/core/services.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_order.h"
#include "engine/render/render_device.h"
#include "engine/render/surface.h"
#include "engine/scene/app.h"

namespace engine {

namespace {

PerRun<DrawOrder> drawOrder;
PerRun<DrawList> drawList;
PerRun<Graphics::Statistics> statistics;

/// Without a camera, draws the overlays. A null target is the screen.
void DrawView(RenderDevice& device, const Camera* camera, Surface* target, std::optional<Color> background) {
  const Vector2Int pixels = target ? target->GetSize() : Screen::GetSize();
  const Bounds view = camera ? camera->GetViewBounds() : Bounds::FromMinMax({}, pixels);
  drawList.Begin(Rect::FromMinMax(view.GetMin(), view.GetMax()), pixels, !camera, target);
  for (Renderer* renderer : drawOrder.Collect(camera)) Guarded(renderer, [&] { renderer->Draw(drawList); });

  const Batcher& batches = drawList.GetBatches();
  if (batches.GetAll().empty() && !background) return;
  device.Draw(batches, target, background);
  if (target) target->MarkDrawnInto();
  statistics.drawCalls += static_cast<int>(batches.GetAll().size());
  statistics.vertices += static_cast<int>(batches.GetVertices().size());
}

void DrawScreen(RenderDevice& device, Surface* target) {
  statistics = Graphics::Statistics{};
  for (const Ref<Camera>& camera : Camera::GetAll()) Graphics::DrawToTarget(*camera);

  // The first view always clears, and leaves nothing of the window see-through.
  bool isCleared = false;
  for (const Ref<Camera>& camera : Camera::GetAll()) {
    if (camera->GetTarget()) continue;
    std::optional<Color> background = camera->GetBackground();
    if (!std::exchange(isCleared, true) || background) background = background.value_or(Color::Black()).WithAlpha(1);
    DrawView(device, camera.Get(), target, background);
  }
  DrawView(device, nullptr, target, isCleared ? std::nullopt : std::optional(Color::Black()));
}

const PhaseStep kVisibility(Phase::Visibility, [] { drawOrder.UpdateVisibility(); });
const PhaseStep kDraw(Phase::Draw, &Graphics::DrawFrame);

}  // namespace

void Graphics::DrawFrame() {
  RenderDevice* device = Services::Find<RenderDevice>();
  if (!device) return;
  if (device->DrawsEveryFrame()) DrawScreen(*device, nullptr);
  device->EndFrame();
}

Image Graphics::CaptureScreen() {
  const auto screen = std::make_shared<Surface>(Screen::GetSize());
  DrawScreen(Services::Get<RenderDevice>(), screen.get());
  return screen->GetImage();
}

void Graphics::DrawToTarget(const Camera& camera) {
  RenderDevice* device = Services::Find<RenderDevice>();
  if (!device || !camera.GetTarget()) return;
  DrawView(*device, &camera, &camera.GetTarget()->GetWritableSurface(), camera.GetBackground());
}

Graphics::Statistics Graphics::GetStatistics() { return statistics; }

}  // namespace engine
