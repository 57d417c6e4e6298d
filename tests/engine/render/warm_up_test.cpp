#include "engine/render/batcher.h"
#include "engine/render/graphics.h"
#include "support/app_test.h"
#include "support/blank_render_device.h"

namespace {

using namespace engine;

/// Keeps the kinds of drawing that it is asked to make ready.
class WarmUpRecordingDevice : public testing_support::BlankRenderDevice {
 public:
  void WarmUp(std::span<const DrawKind> kinds) override { warmed.insert(warmed.end(), kinds.begin(), kinds.end()); }

  std::vector<DrawKind> warmed;
};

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

}  // namespace
