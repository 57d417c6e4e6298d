/*
 * Tests the path from SVG text to packed atlas pages, first in parts and then as a whole. DrawOne
 * renders a single sprite in memory, which the sheet and outline tests inspect, and the packer
 * test works on bare box sizes. AtlasTest bakes sheets to disk and reads back the JSON index and
 * the first page of each. Sprite sources have y down, as SVG does, while pivots and the index have
 * y up, so expected numbers are often flipped.
 */
#include <random>

#include "bake/art/generated_sprites.h"
#include "bake/art/outline.h"
#include "bake/art/packer.h"
#include "bake/art/png.h"
#include "bake/art/sheet.h"
#include "bake/bake_test.h"

namespace bake {
namespace {

using namespace engine;
using namespace testing;

// The bytes run alpha, red, green, blue from the top.
constexpr uint32_t kRed = 0xffff0000, kBlue = 0xff0000ff, kClear = 0;

// The odd viewBox and width must not matter: sprites keep their own units and are not cropped to
// the sheet. With several sprites in the body, the first is returned.
Picture DrawOne(const std::string& body) {
  return DrawSheet("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 5 5' width='90'>" + body + "</svg>").at(0);
}

TEST(SheetTest, ASpriteIsMeasuredAroundItsOriginWhereverItIsPlaced) {
  // The box spans x -10 to 30 and y -30 to 0, so its origin is 10 from the left edge and 0 above
  // the bottom, the pivot (10, 0). A stroke of 4 adds 2 on each side and makes that (12, 2).
  const std::string box = "<rect x='-10' y='-30' width='40' height='30'/>";
  const struct {
    std::string body;
    // The size is in the sheet's units and the texels follow data-scale: 44 by 34 at scale 2 gives
    // 88 by 68. The 8000 wide case is held to 4088 texels on that axis alone, and its size still
    // says 8000.
    glm::ivec2 size, texels;
    // A translate on the sprite itself is ignored, but one inside it counts: moved by (500, 500),
    // the box starts at x 490, hence -490.
    glm::vec2 pivot;
  } cases[] = {
      {"<g id='a' transform='translate(900.5 -70)'>" + box + "</g>", {40, 30}, {40, 30}, {10, 0}},
      {"<g stroke='red' stroke-width='4' data-scale='2'><g id='a'>" + box + "</g></g>", {44, 34}, {88, 68}, {12, 2}},
      {"<g id='a' data-bounds='-50 -50 100 60' data-scale='.5'>" + box + "</g>", {100, 60}, {50, 30}, {50, 10}},
      {"<g id='a' opacity='.5'><g transform='translate(500 500)'>" + box + "</g></g>", {40, 30}, {40, 30}, {-490, 500}},
      {"<clipPath id='c'>" + box + "</clipPath><g id='a'><circle r='99' clip-path='url(#c)'/></g>",
       {40, 30},
       {40, 30},
       {10, 0}},
      {"<filter id='f' width='2'><feOffset dx='20'/></filter><g id='a' filter='url(#f)'>" + box + "</g>",
       {40, 30},
       {40, 30},
       {-10, 0}},
      {"<g id='a'><rect width='8000' height='10'/></g>", {8000, 10}, {4088, 10}, {0, 10}},
  };
  for (const auto& [body, size, texels, pivot] : cases) {
    SCOPED_TRACE(body);
    const Picture picture = DrawOne(body);
    EXPECT_EQ(Vector2(picture.size), Vector2(size));
    EXPECT_THAT(std::pair(picture.bitmap.Width(), picture.bitmap.Height()), Pair(texels.x, texels.y));
    EXPECT_THAT(std::pair(picture.pivot.x, picture.pivot.y), Pair(pivot.x, pivot.y));
  }
}

TEST(SheetTest, ASpriteKeepsItsStylesAndReferencesButNotItsNeighbours) {
  // The selector needs the rectangle's parent g, the gradient takes its stops from a second one,
  // and the use points into sprite b. All of these must survive when the sprite is cut out, but
  // the green background must not.
  const Picture picture = DrawOne(R"svg(
      <style>g > .warm { fill: url(#red) }</style>
      <defs>
        <linearGradient id="stops"><stop stop-color="red"/></linearGradient><linearGradient id="red" href="#stops"/>
      </defs>
      <rect width="99" height="99" fill="green"/>
      <g id="a"><rect class="warm" width="10" height="10"/><use href="#part" x="20" fill="blue"/></g>
      <g id="b"><rect width="30" height="10"/><rect id="part" width="10" height="10"/></g>)svg");
  ASSERT_EQ(picture.bitmap.Width(), 30);
  EXPECT_EQ(picture.bitmap.At(5, 5), kRed);
  EXPECT_EQ(picture.bitmap.At(15, 5), kClear);
  EXPECT_EQ(picture.bitmap.At(25, 5), kBlue);
}

TEST(OutlineTest, FollowsEachIslandAndSkipsHolesSpecksAndShadows) {
  // Four shapes are drawn and two outlines remain. The hole in the L, the circle of radius 2 and
  // the faint band at opacity .14 leave no trace.
  const Picture picture = DrawOne(R"(<g id="a" data-bounds="0 0 300 200">
      <path d="M0 0h100v40h-60v60h-40zM10 10v20h20v-20z"/><circle cx="200" cy="50" r="30"/>
      <circle cx="280" cy="20" r="2"/><rect y="150" width="300" height="50" opacity=".14"/></g>)");
  const std::vector<Polygon> outlines = TraceOutlines(picture.bitmap, 2);
  ASSERT_EQ(outlines.size(), 2u);
  using P = glm::vec2;
  EXPECT_THAT(outlines[0], UnorderedElementsAre(P(0, 0), P(100, 0), P(100, 40), P(40, 40), P(40, 100), P(0, 100)));
  // The circle may be simplified to a few corners, as long as each stays within 1.5 of its radius.
  EXPECT_THAT(outlines[1], SizeIs(AllOf(Ge(8u), Le(20u))));
  for (const P& point : outlines[1]) EXPECT_NEAR(std::hypot(point.x - 200, point.y - 50), 30, 1.5);
}

TEST(PackerTest, BoxesLieInsideTheirPagesWithoutOverlapOrMuchWaste) {
  std::minstd_rand random;
  // One box is wider than the page size of 512 and another fills a whole page, so pages may have
  // to grow or hold a single box.
  std::vector<glm::ivec2> boxes = {{700, 20}, {512, 512}};
  while (boxes.size() < 300) boxes.push_back({8 + random() % 90, 8 + random() % 90});
  const Packing packing = Pack(boxes, 512);

  std::vector<Bitmap> pages;
  for (const glm::ivec2& size : packing.pageSizes) pages.emplace_back(size.x, size.y);
  for (size_t i = 0; i < boxes.size(); ++i) {
    const auto [page, corner] = packing.places[i];
    const glm::ivec2 end = corner + boxes[i];
    ASSERT_TRUE(end.x <= pages[page].Width() && end.y <= pages[page].Height());
    for (int y = corner.y; y < end.y; ++y) {
      // Marks each texel as it is visited; a second box on the same texel would find a value other
      // than 0.
      for (int x = corner.x; x < end.x; ++x) ASSERT_EQ(pages[page].At(x, y)++, 0u);
    }
  }
  // The 298 random boxes average about 52.5 a side, some 3.1 pages of area. With the two large
  // boxes that makes just over 5, so 6 leaves little room for waste.
  EXPECT_LE(pages.size(), 6u);
}

class AtlasTest : public BakeTest {
 protected:
  DataDocument Index(const std::string& sheet) {
    return DataDocument::FromText(ReadFile(_options.content / "atlas" / (sheet + ".json")));
  }
  /// A texel on the sprite's page, counted from the sprite's top left.
  uint32_t Texel(const std::string& sheet, std::string_view id, int x, int y) {
    const auto rect = Index(sheet).GetRoot()["sprites"][id]["rect"].As<std::vector<int>>();
    // Negative x or y reads the padding around the sprite. Only page 0 is opened, so the sheets
    // here must fit on one page.
    return ReadPng(_options.content / "atlas" / (sheet + ".0.png")).At(rect[0] + x, rect[1] + y);
  }
};

TEST_F(AtlasTest, TheIndexHasYUpAndThePaddingContinuesEachSprite) {
  // The pair is 18 wide and 9 high, red on the left and blue on the right, so the colour in the
  // padding shows whether it repeats the edge or wraps around.
  PutSheet("walls", R"(
      <defs><g id="pair"><path d="M0 0h9v9h-9z" fill="red"/><path d="M9 0h9v9h-9z" fill="blue"/></g></defs>
      <g id="plain" data-border="1 2 3 4"><use href="#pair"/></g>
      <g id="tiled" data-tile="true"><use href="#pair"/></g>
      <g id="strip" data-tile="x" data-bounds="0 -9 18 18"><use href="#pair"/></g>
      <g id="glass"><rect width="9" height="9" fill="#f80" fill-opacity=".4"/></g>
      <g id="high" data-bounds="0 0 20 50" data-scale="2"><rect width="20" height="10"/></g>
      <g id="sofa" data-bounds="0 0 100 100"><rect x="10" y="20" width="80" height="70"/>
        <rect x="10" y="5" width="20" height="15"/></g>)");
  Bake();
  EXPECT_EQ(Texel("walls", "plain", -4, -4), kRed);
  EXPECT_EQ(Texel("walls", "tiled", -4, -4), kBlue);
  // Strip's bounds start at y -9, so row 14 is y 5 of the pair, and x -4 wraps to 14, which is
  // blue. Above the top the empty edge continues instead; wrapping there would give red.
  EXPECT_EQ(Texel("walls", "strip", -4, 14), kBlue);
  EXPECT_EQ(Texel("walls", "strip", 4, -4), 0u);
  // Colours are premultiplied: .4 of ff is 66 and .4 of 88 is 36, under an alpha of 66.
  EXPECT_EQ(Texel("walls", "glass", 4, 4), 0x66663600u);

  const DataDocument index = Index("walls");
  const DataReader sprites = index.GetRoot()["sprites"];
  // The second and fourth borders swap places because y turns up.
  EXPECT_THAT(sprites["plain"]["border"].As<std::vector<int>>(), ElementsAre(1, 4, 3, 2));
  EXPECT_TRUE(sprites["plain"].GetOr("opaque", false));
  EXPECT_FALSE(sprites["glass"].GetOr("opaque", false));
  // Outlines stay in units even at scale 2: a bar 10 high at the top of 50 runs from 40 to 50.
  EXPECT_THAT(sprites["high"]["outline"][0].As<std::vector<Vector2>>(),
              UnorderedElementsAre(Vector2(0, 40), Vector2(20, 40), Vector2(20, 50), Vector2(0, 50)));
  // The least and most x, y, x + y and x - y of the texels' corners, y up, in texels.
  EXPECT_THAT(sprites["glass"]["ink"].As<std::vector<int>>(), ElementsAre(0, 9, 0, 9, 0, 18, -9, 9));
  // At scale 2 the bar covers x 0 to 40 and y 80 to 100, so x + y runs from 80 to 140 and x - y
  // from -100 to -40.
  EXPECT_THAT(sprites["high"]["ink"].As<std::vector<int>>(), ElementsAre(0, 40, 80, 100, 80, 140, -100, -40));
  EXPECT_FALSE(sprites["plain"].Find("ink"));
  // The largest rectangle of opaque texels, where it is large enough to hide much.
  EXPECT_THAT(sprites["sofa"]["inside"].As<std::vector<int>>(), ElementsAre(10, 10, 80, 70));
  EXPECT_FALSE(sprites["high"].Find("inside"));
  EXPECT_FALSE(sprites["glass"].Find("inside"));
}

void DrawTestThumbnail(Baker& baker) {
  if (baker.ListSources("art/test/parts.svg").empty()) return;
  // Flat has no x axis, so that part has no width and must not upset the fit. Raised lifts the red
  // copy by the part's own height, so the two visible copies make a 40 by 40 stack, halved to fit
  // 20 rows: red above, white below.
  const Matrix raised{.origin = {0, 0.2f, 0}}, flat{.x = {0, 0, 0}};
  const std::string part = "test/parts/tops/plain";
  const Collage collage{"shirt", {{part, flat}, {part}, {part, raised, Color(1, 0, 0)}}, {40, 20}, {}, 0};
  AddCollageSheet(baker, "thumbs", {collage});
}
const Step kThumbnailStep("test thumbnail", Stage::Draw, &DrawTestThumbnail);

TEST_F(AtlasTest, ACollageIsFittedTintedAndRedrawnWhenItsPartsChange) {
  _steps.push_back(&kThumbnailStep);
  PutSheet("test/parts", "<g id='tops/plain'><rect y='-20' width='40' height='20' fill='white'/></g>");
  // The checks must accept a sprite that a drawing step makes and no source sheet holds.
  Put("templates/Button.json", R"({"sprite": "thumbs/shirt"})");
  Bake();
  EXPECT_EQ(Texel("thumbs", "shirt", 20, 5), kRed);
  EXPECT_EQ(Texel("thumbs", "shirt", 20, 15), 0xffffffff);
  EXPECT_EQ(Texel("thumbs", "shirt", 5, 15), kClear);
  EXPECT_EQ(Bake(), 0);

  // The thumbnail's own description is unchanged, so its job must run again because of the part it
  // read.
  PutSheet("test/parts", "<g id='tops/plain'><rect y='-20' width='40' height='20' fill='blue'/></g>");
  Bake();
  EXPECT_EQ(Texel("thumbs", "shirt", 20, 15), kBlue);
}

}  // namespace
}  // namespace bake
