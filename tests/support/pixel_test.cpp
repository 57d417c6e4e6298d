#include "support/pixel_test.h"

#include <nlohmann/json.hpp>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "platform/gl/offscreen_device.h"

namespace testing_support {

namespace {

constexpr int kMargin = 4;
constexpr int kStripeSide = 20;

MATCHER_P2(IsCloseToColor, expected, tolerance, "is close to #" + expected.ToHex()) {
  const Color off = arg - expected;
  return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) <= tolerance;
}

}  // namespace

void PixelTest::OnLaunched() {
  Services::Provide<RenderDevice, platform::OffscreenDevice>();
  Spawn(R"({"name": "Camera", "components": {"Camera": {"_size": 0.5}}})");
}

Color PixelTest::ColorAt(Vector2 world) {
  const Vector2 pixel = Camera::GetMain()->WorldToScreen(world);
  return ColorAtPixel(FloorToInt(pixel.x), FloorToInt(pixel.y));
}

Color PixelTest::ColorAtPixel(int x, int y) { return Graphics::CaptureScreen().At(x, y).ToColor(); }

void PixelTest::AddSprite(std::string_view path, const Image& image, std::string_view members) {
  Image page(image.GetSize() + 2 * kMargin);
  for (int y = 0; y < page.height; ++y) {
    for (int x = 0; x < page.width; ++x) {
      page.At(x, y) = image.At(Clamp(x - kMargin, 0, image.width - 1), Clamp(y - kMargin, 0, image.height - 1));
    }
  }
  Json entry = {{"page", 0},
                {"rect", {kMargin, kMargin, image.width, image.height}},
                {"size", {image.width, image.height}},
                {"pivot", {image.width / 2.0, image.height / 2.0}}};
  entry.update(Json::parse(members));

  const size_t slash = path.find('/');
  const std::string sheet = fmt::format("atlas/{}", path.substr(0, slash));
  Json index;
  index["pages"][0] = {{"file", sheet + ".png"}, {"size", {page.width, page.height}}};
  index["sprites"][std::string(path.substr(slash + 1))] = entry;
  AddFile(sheet + ".json", index.dump());
  AddFile(sheet + ".png", page.EncodePng());
}

Image PixelTest::Stripes(std::initializer_list<Color> colors) {
  Image image({kStripeSide * static_cast<int>(colors.size()), kStripeSide});
  for (int index = 0; const Color color : colors) {
    image.Paste(Image({kStripeSide, kStripeSide}, Color32::From(color)), {kStripeSide * index++, 0});
  }
  return image;
}

::testing::Matcher<Color> IsColor(Color expected, float tolerance) { return IsCloseToColor(expected, tolerance); }

}  // namespace testing_support
