#include <regex>

#include "bake/art/png.h"
#include "bake/art/svg.h"
#include "bake/baker.h"

namespace bake {
namespace {

constexpr std::string_view kFolder = "media/";
constexpr std::string_view kEnding = ".svg";

/// The size that the drawing is made for: that of its `viewBox`.
std::pair<int, int> SizeOf(const std::string& text) {
  static const std::regex viewBox(R"re(viewBox\s*=\s*"\s*[-\d.]+[\s,]+[-\d.]+[\s,]+([\d.]+)[\s,]+([\d.]+)\s*")re");
  std::smatch match;
  if (!std::regex_search(text, match, viewBox)) throw std::runtime_error("it has no viewBox to give its size");
  const int width = static_cast<int>(std::lround(std::stod(match[1].str())));
  const int height = static_cast<int>(std::lround(std::stod(match[2].str())));
  if (width <= 0 || height <= 0 || width > 4096 || height > 4096)
    throw std::runtime_error("its viewBox is not a picture's size");
  return {width, height};
}

/// The pictures that the app ships for the catalogues of the maker's games, which name them by these paths with
/// ".png" in place of ".svg".
void BakeMedia(Baker& baker) {
  baker.ForEachSource(kFolder, kEnding, [&](const std::string& file) {
    std::string text = baker.ReadSource(file);
    const std::pair<int, int> size = SizeOf(text);
    const int width = size.first;
    const int height = size.second;
    const std::string picture = file.substr(0, file.size() - kEnding.size()) + ".png";
    baker.AddJob(picture, Fingerprint(text), [=, text = std::move(text)](Output& output) {
      output.Write(picture, EncodePng(Svg(text).Render(width, height)));
    });
  });
}

const Step kStep("media", Stage::Compile, &BakeMedia);

}  // namespace
}  // namespace bake
