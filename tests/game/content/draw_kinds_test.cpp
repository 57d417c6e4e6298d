#include "app/scene_route.h"
#include "engine/core/strings.h"
#include "engine/render/graphics.h"
#include "engine/render/render_device.h"
#include "engine/scene/content.h"
#include "features/feed/feed_view.h"
#include "features/library/screen/library_manager.h"
#include "features/my_games/my_games_view.h"
#include "support/blank_render_device.h"
#include "support/game_test.h"

namespace {

using namespace engine;

/// Keeps each kind of drawing that it is asked to make ready, once.
class KindsRecordingDevice : public testing_support::BlankRenderDevice {
 public:
  void WarmUp(std::span<const DrawKind> kinds) override {
    for (const DrawKind& kind : kinds) {
      if (std::ranges::find(warmed, kind) == warmed.end()) warmed.push_back(kind);
    }
  }

  std::vector<DrawKind> warmed;
};

/// As draw-kinds.json lists it, defaults left out.
std::string Describe(const DrawKind& kind) {
  std::vector<std::string> members;
  if (kind.features) members.push_back(fmt::format(R"("features": {})", kind.features));
  if (kind.isTextured) members.emplace_back(R"("textured": true)");
  if (kind.wrapMode != WrapMode::Clamp) members.push_back(fmt::format(R"("wrap": "{}")", kind.wrapMode));
  if (!kind.blends) members.emplace_back(R"("blends": false)");
  if (kind.stencil.compare != Stencil::Compare::Always) {
    members.push_back(fmt::format(R"("compare": {})", static_cast<int>(kind.stencil.compare)));
  }
  if (kind.stencil.operation != Stencil::Operation::Keep) {
    members.push_back(fmt::format(R"("operation": {})", static_cast<int>(kind.stencil.operation)));
  }
  if (kind.isIntoTarget) members.emplace_back(R"("intoTarget": true)");
  return "{" + Join(members, ", ") + "}";
}

class KindsNeededTest : public testing_support::GameTest {
 protected:
  void OnLaunched() override {
    GameTest::OnLaunched();
    Services::Provide<RenderDevice, KindsRecordingDevice>();
  }
};

// The first loading screen makes ready what the driver needs for every kind of drawing that the list names, so a
// scene that needs one more would have it made in its own frames: the list must hold all that every shipped scene
// draws, as the scene starts and once it has brought out what its save holds.
TEST_F(KindsNeededTest, TheListHoldsEveryKindOfDrawingOfEveryShippedScene) {
  auto& device = static_cast<KindsRecordingDevice&>(Services::Get<RenderDevice>());
  for (const auto& file : std::filesystem::directory_iterator(Content::BesideProgram() / "scenes")) {
    const std::string scene = file.path().stem();
    // Each is reached as the game reaches it, a screen that opens over another over Home.
    for (const std::string_view step : {app::IsOverlayScene(scene) ? "Home" : "", scene.c_str()}) {
      if (step.empty()) continue;
      app::GoToScene(step);
      AdvanceUntil([&] { return Scenes::FindLoaded(step) && !app::IsLoadingScreenShown(); });
    }
    Advance(1s);
    Graphics::PreparePages();
    if (!app::IsOverlayScene(scene)) continue;
    // Closed as its back button closes it.
    if (mivo::MyGamesView::Instance) mivo::MyGamesView::Instance->CloseScene();
    if (mivo::FeedView::Instance) mivo::FeedView::Instance->CloseScene();
    mivo::LibraryManager::CloseSceneIfOpen();
    AdvanceUntil([&] { return !Scenes::FindLoaded(scene); });
  }
  const std::vector<DrawKind> listed = Graphics::ListKindsNeeded();
  std::string missing;
  for (const DrawKind& kind : device.warmed) {
    if (std::ranges::find(listed, kind) == listed.end()) missing += "\n  " + Describe(kind) + ",";
  }
  EXPECT_EQ(missing, "") << "draw-kinds.json lacks these";
}

}  // namespace
