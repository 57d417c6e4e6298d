/*
 * Films a cartoon into one string: it draws the sheets, picks a picture for each actor, paints
 * them into a fresh bitmap for each frame and appends its pixels as three colour planes. The
 * pictures stay in the order of the actors, so that one index serves both and later actors cover
 * earlier ones.
 */
#include "bake/video/cartoon.h"

#include <cairo.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/art/sheet.h"

namespace bake {
namespace {

constexpr int kFramesPerSecond = 15;
constexpr double kPi = std::numbers::pi;

/// One channel of BT.601 video, from red, green and blue. The colour channels have half the resolution.
struct Plane {
  int step;
  int red, green, blue;
  int offset;
};
// The weights are in 256ths. White gives 220 * 255 = 56100, which rounds to 219, and with the
// offset 235; black gives 16. The weights of each colour channel add up to 0, so greys give 128.
constexpr Plane kPlanes[] = {{1, 66, 129, 25, 16}, {2, -38, -74, 112, 128}, {2, 112, -94, -18, 128}};

std::vector<Picture> DrawCast(const Cartoon& cartoon, const std::map<std::string, std::string>& sheets) {
  std::map<std::string, std::vector<Picture>> drawn;
  for (const auto& [name, svg] : sheets) drawn[name] = DrawSheet(svg);
  std::vector<Picture> cast;
  for (const Cartoon::Actor& actor : cartoon.actors) {
    // An actor whose sheet was not passed in makes at() throw.
    const std::vector<Picture>& pictures = drawn.at(actor.sheet);
    const auto found = std::ranges::find(pictures, actor.id, &Picture::id);
    if (found == pictures.end()) throw std::runtime_error(fmt::format("{} has no sprite {}", actor.sheet, actor.id));
    cast.push_back(*found);
  }
  return cast;
}

void PaintActor(Bitmap& frame, const Cartoon::Actor& actor, Picture& picture, double progress) {
  const double beat = progress * actor.beats;
  const Painter painter = frame.Paint();
  cairo_t* cairo = painter.get();
  // A hop is 0 at both ends of a beat and highest in its middle. It is subtracted because y grows
  // downwards.
  cairo_translate(cairo, actor.at.x + actor.travel * progress, actor.at.y - actor.hop * std::abs(std::sin(beat * kPi)));
  cairo_rotate(cairo, actor.rock * kPi / 180 * std::sin(beat * 2 * kPi));
  cairo_scale(cairo, actor.scale.x, actor.scale.y);
  // The pivot's y counts up from the bottom: at 10 in a picture 40 high, the picture moves up by
  // 30. That puts the pivot on the origin, about which the rotation and scaling above turn.
  cairo_translate(cairo, -picture.pivot.x, picture.pivot.y - static_cast<float>(picture.size.y));
  // Maps bitmap pixels to art pixels: a bitmap 80 wide for a size of 40 is halved. Cairo applies
  // the transform given last to the picture first.
  cairo_scale(cairo, static_cast<double>(picture.size.x) / picture.bitmap.Width(),
              static_cast<double>(picture.size.y) / picture.bitmap.Height());
  cairo_set_source_surface(cairo, picture.bitmap.AsSurface().get(), 0, 0);
  cairo_paint(cairo);
}

void AppendFrame(std::string& file, const Bitmap& frame) {
  file += "FRAME\n";
  for (const Plane& plane : kPlanes) {
    for (int y = 0; y < frame.Height(); y += plane.step) {
      for (int x = 0; x < frame.Width(); x += plane.step) {
        const int rgb = static_cast<int>(frame.At(x, y) & 0xffffff);
        const int sum = plane.red * (rgb >> 16) + plane.green * (rgb >> 8 & 0xff) + plane.blue * (rgb & 0xff);
        file += static_cast<char>(((sum + 128) >> 8) + plane.offset);
      }
    }
  }
}

}  // namespace

std::string FilmCartoon(const Cartoon& cartoon, const std::map<std::string, std::string>& sheets) {
  // The fraction is dropped: 2.5 seconds make 37 frames.
  const int frames = static_cast<int>(cartoon.seconds * kFramesPerSecond);
  if (frames < 1 || std::min(cartoon.width, cartoon.height) < 2 || cartoon.width % 2 != 0 || cartoon.height % 2 != 0) {
    throw std::runtime_error("a cartoon needs some seconds, and an even width and height");
  }
  std::vector<Picture> cast = DrawCast(cartoon, sheets);
  std::string file =
      fmt::format("YUV4MPEG2 W{} H{} F{}:1 Ip A1:1 C420jpeg\n", cartoon.width, cartoon.height, kFramesPerSecond);
  // Progress stops one step short of 1, at 36/37 for 37 frames, as the film starts over at 0.
  for (int number = 0; number < frames; ++number) {
    Bitmap frame(cartoon.width, cartoon.height);
    for (size_t i = 0; i < cast.size(); ++i)
      PaintActor(frame, cartoon.actors[i], cast[i], static_cast<double>(number) / frames);
    AppendFrame(file, frame);
  }
  return file;
}

}  // namespace bake
