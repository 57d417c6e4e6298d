#include "engine/render/batcher.h"
#include "engine/render/graphics.h"
#include "engine/scene/content.h"
#include "support/app_test.h"
#include "support/blank_render_device.h"

namespace {

using namespace engine;

/// Keeps the kinds of drawing that it is asked to make ready, and the pages.
class WarmUpRecordingDevice : public testing_support::BlankRenderDevice {
 public:
  void WarmUp(std::span<const DrawKind> kinds) override { warmed.insert(warmed.end(), kinds.begin(), kinds.end()); }
  void PreparePages(std::span<const PageUse> pages, bool) override {
    for (const PageUse& use : pages) prepared.push_back(use.page->GetFile());
  }

  std::vector<DrawKind> warmed;
  std::vector<std::string> prepared;
};

/// Notes, as its scene's routines start, the pages that the device has been asked for by then.
class PreparedPagesProbe : public Component {
  ENGINE_TYPE(PreparedPagesProbe);

 public:
  static inline std::vector<std::string> preparedAtStart;

 private:
  void OnStart() override {
    preparedAtStart = static_cast<WarmUpRecordingDevice&>(Services::Get<RenderDevice>()).prepared;
  }
};

REGISTER_COMPONENT(PreparedPagesProbe, Component);

class WarmUpTest : public testing_support::AppTest {
 protected:
  void OnLaunched() override { Services::Provide<RenderDevice, WarmUpRecordingDevice>(); }
  static std::vector<DrawKind>& Warmed() {
    return static_cast<WarmUpRecordingDevice&>(Services::Get<RenderDevice>()).warmed;
  }
};

TEST_F(WarmUpTest, WhatAScenesRenderersNeedIsMadeReadyBeforeItsFirstFrameOfPlay) {
  AddSprite("clear/flag", Image({8, 8}, Color32{255, 0, 0, 128}));
  AddSprite("solid/flag", Image({8, 8}, Color32{0, 0, 255, 255}), R"({"opaque": true})");
  // Far out of view, and one not enabled: either may show later.
  AddScene("Pond", R"({"children": [{"name": "Camera", "components": {"Camera": {"_size": 0.5}}},
    {"name": "Far", "position": [80, 0], "sprite": "clear/flag", "material": {"_shader": "Grey"}},
    {"name": "Off", "components": {"SpriteRenderer": {"_enabled": false, "_sprite": "solid/flag"}}}]})");
  LoadScene("Pond");

  const DrawKind grey{.features = kGrey, .isTextured = true};
  const DrawKind opaque{.isTextured = true};
  DrawKind unblendedOpaque = opaque;
  unblendedOpaque.blends = false;
  EXPECT_THAT(Warmed(), testing::IsSupersetOf({grey, opaque, unblendedOpaque}));
  DrawKind unblendedGrey = grey;
  unblendedGrey.blends = false;
  // A see-through shape always blends.
  EXPECT_THAT(Warmed(), testing::Not(testing::Contains(unblendedGrey)));
}

// The kinds that the content lists are made ready a few at a time, as the first loading screen asks, and only once.
TEST_F(WarmUpTest, TheKindsThatTheContentListsAreMadeReadyOnceARun) {
  Content::AddFile("draw-kinds.json", R"([{"features": 16, "textured": true, "wrap": "Repeat"},
      {"blends": false, "compare": 3, "operation": 2, "intoTarget": true}])");
  Warmed().clear();
  EXPECT_FALSE(Graphics::WarmUpKindsNeeded(0ms)) << "at least one a call";
  EXPECT_TRUE(Graphics::WarmUpKindsNeeded(0ms));
  EXPECT_TRUE(Graphics::WarmUpKindsNeeded(1s));
  const DrawKind grey{.features = kGrey, .isTextured = true, .wrapMode = WrapMode::Repeat};
  const DrawKind masking{.blends = false,
                         .stencil = {.compare = Stencil::Compare::Equal, .operation = Stencil::Operation::Replace},
                         .isIntoTarget = true};
  EXPECT_THAT(Warmed(), testing::ElementsAre(grey, masking));
}

TEST_F(WarmUpTest, AListWithAKindThatNoDriverHasIsRefused) {
  Content::AddFile("draw-kinds.json", R"([{"compare": 4}])");
  EXPECT_ANY_THROW(Graphics::WarmUpKindsNeeded(1s));
}

// A screen opened over a scene comes without a loading screen: its pages are started as soon as it is loaded, so that
// the workers decode them while the rest of its first frame runs.
TEST_F(WarmUpTest, AScreenOpenedOverASceneHasItsPagesStartedBeforeItsRoutinesRun) {
  AddSprite("under/flag", Image({8, 8}));
  AddSprite("over/flag", Image({8, 8}));
  AddScene("Under", R"({"children": [{"name": "Camera", "components": {"Camera": {"_size": 0.5}}},
    {"name": "Flag", "sprite": "under/flag"}]})");
  AddScene("Over",
           R"({"children": [{"name": "Flag", "sprite": "over/flag", "components": {"PreparedPagesProbe": {}}}]})");
  LoadScene("Under");
  Step();
  PreparedPagesProbe::preparedAtStart.clear();
  Scenes::Load("Over", LoadMode::Additive);
  Step();
  EXPECT_THAT(PreparedPagesProbe::preparedAtStart, testing::Contains("atlas/over.png"));
}

}  // namespace
