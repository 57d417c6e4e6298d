#include "engine/render/graphics.h"

#include <cmath>

#include "engine/core/per_run.h"
#include "engine/core/screen.h"
#include "engine/core/services.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_order.h"
#include "engine/render/render_device.h"
#include "engine/render/surface.h"
#include "engine/scene/app.h"
#include "engine/scene/content.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {

PerRun<DrawOrder> drawOrder;
PerRun<DrawList> drawList;
/// With a smaller sprite cache of its own: copying into the one that the cameras' views sample would make the renderer
/// finish drawing those views first.
PerRun<DrawList> overlayList{DrawList(SpriteCache::kSide / 2)};
PerRun<Graphics::Statistics> statistics;
PerRun<ObjectId> preparedScene;
/// The scenes loaded over the active one, each with the frames drawn since it came, up to 2.
PerRun<std::vector<std::pair<ObjectId, int>>> scenesOver;
PerRun<Ref<SceneObject>> cover;
PerRun<std::optional<std::vector<DrawKind>>> kindsNeeded;
/// How many of them the device has made ready.
PerRun<size_t> kindsNeededWarmed;

constexpr std::string_view kKindsNeededFile = "draw-kinds.json";

DrawKind ReadKind(const DataReader& entry) {
  entry.AllowOnly({"features", "textured", "wrap", "blends", "compare", "operation", "intoTarget"});
  const int64_t features = entry.GetOr<int64_t>("features", 0);
  if (features < 0 || features > 255) entry["features"].Fail("the effects are bits of a byte");
  const int64_t compare = entry.GetOr<int64_t>("compare", static_cast<int64_t>(Stencil::Compare::Always));
  if (compare != static_cast<int64_t>(Stencil::Compare::Always) &&
      compare != static_cast<int64_t>(Stencil::Compare::Equal) &&
      compare != static_cast<int64_t>(Stencil::Compare::NotEqual)) {
    entry["compare"].Fail("a stencil test is 8 (always), 3 (equal) or 6 (not equal)");
  }
  const int64_t operation = entry.GetOr<int64_t>("operation", static_cast<int64_t>(Stencil::Operation::Keep));
  if (operation != static_cast<int64_t>(Stencil::Operation::Keep) &&
      operation != static_cast<int64_t>(Stencil::Operation::Replace)) {
    entry["operation"].Fail("a stencil operation is 0 (keep) or 2 (write)");
  }
  return {.features = static_cast<uint8_t>(features),
          .isTextured = entry.GetOr("textured", false),
          .wrapMode = entry.GetOr("wrap", WrapMode::Clamp),
          .blends = entry.GetOr("blends", true),
          .stencil = {.compare = static_cast<Stencil::Compare>(compare),
                      .operation = static_cast<Stencil::Operation>(operation)},
          .isIntoTarget = entry.GetOr("intoTarget", false)};
}

std::vector<DrawKind> ReadKindsNeeded() {
  std::vector<DrawKind> kinds;
  if (!Content::Exists(kKindsNeededFile)) return kinds;
  const DataDocument document = Content::ReadDocument(kKindsNeededFile);
  const DataReader list = document.GetRoot();
  for (size_t i = 0; i < list.GetSize(); ++i) kinds.push_back(ReadKind(list[i]));
  return kinds;
}

const std::vector<DrawKind>& GetKindsNeeded() {
  if (!kindsNeeded.has_value()) *kindsNeeded = ReadKindsNeeded();
  return **kindsNeeded;
}

/// Notes the pages of what the camera would draw if it looked everywhere; without a camera, of the overlays.
/// A camera's view can also place its sprites in its cache ahead.
/// With `kinds`, notes also the kinds of drawing that they need.
void SurveyView(const Camera* camera, std::span<Renderer* const> renderers, std::vector<PageUse>& pages,
                SpriteCache::Ahead* ahead = nullptr, std::vector<DrawKind>* kinds = nullptr) {
  const Vector2Int pixels = camera && camera->GetTarget() ? camera->GetTarget()->GetSize() : Screen::GetSize();
  const Bounds view = camera ? camera->GetViewBounds() : Bounds::FromMinMax({}, pixels);
  drawList.Begin(Rect::FromMinMax(view.GetMin(), view.GetMax()), pixels, !camera);
  drawList.Survey(pages, kinds, camera && camera->GetTarget());
  if (camera && ahead) drawList.PlaceAhead(*ahead);
  for (Renderer* renderer : renderers) {
    const bool isSeen =
        camera ? !renderer->IsOverlay() && camera->GetCullingMask().Contains(renderer->GetObject().GetLayer())
               : renderer->IsOverlay();
    if (isSeen) renderer->Draw(drawList);
  }
}

/// Without a camera, lists the overlays, or only those of `only`. A null target is the screen.
DrawList& ListView(const Camera* camera, const Surface* target, const SceneObject* only = nullptr) {
  const Vector2Int pixels = target ? target->GetSize() : Screen::GetSize();
  const Bounds view = camera ? camera->GetViewBounds() : Bounds::FromMinMax({}, pixels);
  DrawList& list = camera ? drawList : overlayList;
  list.Begin(Rect::FromMinMax(view.GetMin(), view.GetMax()), pixels, !camera, target);
  for (Renderer* renderer : drawOrder.Collect(camera)) {
    if (!only || renderer->GetObject().IsChildOf(*only)) Guarded(renderer, [&] { renderer->Draw(list); });
  }
  return list;
}

double CountPixels(const Batcher& batches) {
  const std::span<const GpuVertex> vertices = batches.GetVertices();
  double twiceArea = 0;
  for (const Batcher::Batch& batch : batches.GetAll()) {
    for (size_t i = 0; i + 3 <= batch.indices.size(); i += 3) {
      const Vector2 a = vertices[batch.indices[i]].position;
      const Vector2 b = vertices[batch.indices[i + 1]].position;
      const Vector2 c = vertices[batch.indices[i + 2]].position;
      twiceArea += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    }
  }
  const Rect& view = batches.GetView();
  const Vector2Int pixels = batches.GetPixels();
  return twiceArea / 2 * pixels.x / view.width * pixels.y / view.height;
}

void Submit(RenderDevice& device, const DrawList& list, Surface* target, std::optional<Color> background) {
  const Batcher& batches = list.GetBatches();
  if (batches.GetAll().empty() && !background) return;
  device.Draw(batches, target, background);
  if (target) target->MarkDrawnInto();
  statistics.drawCalls += static_cast<int>(batches.GetAll().size());
  statistics.vertices += static_cast<int>(batches.GetVertices().size());
  statistics.pixels += CountPixels(batches);
}

void DrawView(RenderDevice& device, const Camera* camera, Surface* target, std::optional<Color> background,
              const SceneObject* only = nullptr) {
  Submit(device, ListView(camera, target, only), target, background);
}

void DrawViews(RenderDevice& device, Surface* target) {
  if (const SceneObject* covering = cover.Get()) return DrawView(device, nullptr, target, Color::Black(), covering);
  for (const Ref<Camera>& camera : Camera::GetAll()) Graphics::DrawToTarget(*camera);

  // The overlays are listed first, as a screen that hides the whole window leaves nothing of the cameras' views to see.
  const DrawList& overlays = ListView(nullptr, target);
  // The first view always clears, and leaves nothing of the window see-through.
  bool isCleared = false;
  for (const Ref<Camera>& camera : Camera::GetAll()) {
    if (camera->GetTarget() || overlays.IsCovered()) continue;
    std::optional<Color> background = camera->GetBackground();
    if (!std::exchange(isCleared, true) || background) background = background.value_or(Color::Black()).WithAlpha(1);
    DrawView(device, camera.Get(), target, background);
  }
  Submit(device, overlays, target, isCleared ? std::nullopt : std::optional(Color::Black()));
}

void DrawScreen(RenderDevice& device, Surface* target, bool isRightAfterVisibility = false) {
  statistics = Graphics::Statistics{};
  drawOrder.BeginViews(isRightAfterVisibility);
  struct EndViews {
    ~EndViews() { drawOrder.EndViews(); }
  } const end;
  DrawViews(device, target);
}

void PrepareNewScene() {
  const ObjectId active = Scenes::GetActive().GetId();
  bool isDue = preparedScene != active;
  // A scene loaded over the active one, such as a screen opened over another, has no loading screen: its pages are
  // prepared as it first shows, and again a frame later, once it has brought out what it starts with.
  std::vector<std::pair<ObjectId, int>> over;
  for (const Ref<Scene>& scene : Scenes::GetLoaded()) {
    const ObjectId id = scene->GetId();
    if (id == active) continue;
    const auto known = std::ranges::find(scenesOver, id, &std::pair<ObjectId, int>::first);
    const int frames = known == scenesOver.end() ? 0 : known->second;
    if (frames < 2) isDue = true;
    over.emplace_back(id, std::min(frames + 1, 2));
  }
  *scenesOver = std::move(over);
  if (isDue) Graphics::PreparePages();
}

/// A scene loaded over the active one that has not been drawn yet has its pages started once it has brought out what
/// it starts with, and again once its first routines have, so that the workers decode them while the rest of its first
/// frame runs rather than its drawing doing so.
void PrepareScenesJustLoadedOver() {
  const ObjectId active = Scenes::GetActive().GetId();
  if (!Services::Find<RenderDevice>() || preparedScene != active) return;
  const auto isNew = [active](const Ref<Scene>& scene) {
    return scene->GetId() != active &&
           std::ranges::find(scenesOver, scene->GetId(), &std::pair<ObjectId, int>::first) == scenesOver.end();
  };
  if (std::ranges::any_of(Scenes::GetLoaded(), isNew)) Graphics::PreparePages();
}

const PhaseStep kPrepareAfterLoads(Phase::SceneLoads, PrepareScenesJustLoadedOver);
const PhaseStep kPrepareAfterStarts(Phase::LateFrame, PrepareScenesJustLoadedOver);

/// In the frame loop, nothing runs between the visibility and the drawing but what hears of a change in visibility.
void DrawFrame(bool isRightAfterVisibility) {
  RenderDevice* device = Services::Find<RenderDevice>();
  if (!device) return;
  PrepareNewScene();
  if (device->DrawsEveryFrame()) DrawScreen(*device, nullptr, isRightAfterVisibility);
  device->EndFrame();
}

const PhaseStep kVisibility(Phase::Visibility, [] { drawOrder.UpdateVisibility(); });
const PhaseStep kDraw(Phase::Draw, [] { DrawFrame(true); });

}  // namespace

void Graphics::DrawFrame() { engine::DrawFrame(false); }

Image Graphics::CaptureScreen() {
  const auto screen = std::make_shared<Surface>(Screen::GetSize());
  PrepareNewScene();
  DrawScreen(Services::Get<RenderDevice>(), screen.get());
  return screen->GetImage();
}

void Graphics::DrawToTarget(const Camera& camera) {
  RenderDevice* device = Services::Find<RenderDevice>();
  if (!device || !camera.GetTarget()) return;
  DrawView(*device, &camera, &camera.GetTarget()->GetWritableSurface(), camera.GetBackground());
}

void Graphics::PreparePages() {
  RenderDevice* device = Services::Find<RenderDevice>();
  if (!device) return;
  const ObjectId scene = Scenes::GetActive().GetId();
  const bool isNewScene = preparedScene != scene;
  // What is copied ahead may take three quarters of the cache, which the scene before must not hold. The sprites that
  // the scene before let go of must not be found there either, nor the levels that it held them at be noted.
  if (isNewScene) {
    drawList.ClearCache();
    overlayList.ClearCache();
  }
  const std::vector<Renderer*> renderers = drawOrder.ListAll();
  std::vector<PageUse> pages;
  std::vector<DrawKind> kinds;
  for (const Ref<Camera>& camera : Camera::GetAll()) SurveyView(camera.Get(), renderers, pages, nullptr, &kinds);
  SurveyView(nullptr, renderers, pages, nullptr, &kinds);
  // The driver makes what a kind of drawing needs when it is first drawn, which can take longer than a frame.
  device->WarmUp(kinds);
  *preparedScene = scene;
  device->PreparePages(pages, isNewScene);
}

bool Graphics::AwaitPages(std::chrono::milliseconds most) {
  PreparePages();
  return UploadPreparedPages(most);
}

bool Graphics::UploadPreparedPages(std::chrono::milliseconds most) {
  RenderDevice* device = Services::Find<RenderDevice>();
  return !device || device->AwaitPages(most);
}

bool Graphics::CopySpritesAhead(int mostTexels, std::chrono::milliseconds pageWait) {
  RenderDevice* device = Services::Find<RenderDevice>();
  if (!device) return true;
  // What has come out since the pages were prepared has its pages made first: a copy would wait for them.
  PreparePages();
  if (!device->AwaitPages(pageWait)) return false;
  const std::vector<Renderer*> renderers = drawOrder.ListAll();
  std::vector<PageUse> pages;
  SpriteCache::Ahead ahead{.mostTexels = mostTexels};
  for (const Ref<Camera>& camera : Camera::GetAll()) SurveyView(camera.Get(), renderers, pages, &ahead);
  device->MakeReady(ahead);
  return !ahead.isCut;
}

std::vector<DrawKind> Graphics::ListKindsNeeded() { return GetKindsNeeded(); }

bool Graphics::WarmUpKindsNeeded(std::chrono::milliseconds most) {
  RenderDevice* device = Services::Find<RenderDevice>();
  if (!device) return true;
  const std::vector<DrawKind>& kinds = GetKindsNeeded();
  const auto until = std::chrono::steady_clock::now() + most;
  size_t& warmed = *kindsNeededWarmed;
  while (warmed < kinds.size()) {
    device->WarmUp(std::span(kinds).subspan(warmed++, 1));
    if (std::chrono::steady_clock::now() >= until) break;
  }
  return warmed == kinds.size();
}

void Graphics::SetCover(Ref<SceneObject> object) { cover = std::move(object); }

Graphics::Statistics Graphics::GetStatistics() { return statistics; }

}  // namespace engine
