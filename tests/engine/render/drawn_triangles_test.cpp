#include "engine/render/drawn_triangles.h"

#include <functional>
#include <numeric>

#include "engine/render/draw_list.h"
#include "support/app_test.h"

namespace {

/// A view of 1000 by 500 pixels, a unit to the pixel.
class DrawnTrianglesTest : public AppTest {
 public:
  DrawnTrianglesTest() { _list.Begin({0, 0, 1000, 500}, {1000, 500}, true); }

  /// A card of three pieces edge to edge, as a sliced sprite is, its middle from 120 to 380 across.
  void AddCard(Color color = {1, 1, 1, 0.9f}) {
    const auto piece = [](float from, float to) -> std::array<MeshVertex, 4> {
      return {{{{from, 100}, {}}, {{from, 300}, {}}, {{to, 300}, {}}, {{to, 100}, {}}}};
    };
    std::vector<MeshVertex> pieces;
    for (const auto& [from, to] : {std::pair{100.0f, 120.0f}, {120, 380}, {380, 400}}) {
      std::ranges::copy(piece(from, to), std::back_inserter(pieces));
    }
    _list.AddQuads(pieces, {}, {.color = color});
  }
  /// Over the card's middle, short of its sides.
  void AddPicture(Color color = Color::White(), const Matrix& toWorld = {}) {
    _list.AddQuad({110, 90, 280, 220}, {0, 0, 1, 1}, toWorld, {.color = color});
  }

  int CountDrawn() {
    std::vector<uint32_t> indices;
    std::vector<uint32_t> counts;
    ListDrawnTriangles(_list.GetBatches(), indices, counts, _added);
    EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), size_t{0}), indices.size());
    return static_cast<int>(indices.size() / 3);
  }

  DrawList _list;
  /// The corners of the parts that the last count cut quads to.
  std::vector<GpuVertex> _added;
};

TEST_F(DrawnTrianglesTest, AnOpaqueRectangleLeavesOutThePiecesWhollyUnderIt) {
  AddCard();
  AddPicture();
  EXPECT_EQ(CountDrawn(), 6) << "the card's two sides and the picture";

  _list.Begin({0, 0, 1000, 500}, {1000, 500}, true);
  AddPicture();
  _list.AddQuad({100, 80, 300, 240}, {0, 0, 1, 1}, {});
  EXPECT_EQ(CountDrawn(), 2) << "a picture under a larger one, both drawn by one call";

  for (const auto& order : {std::array<uint16_t, 6>{0, 1, 3, 1, 2, 3}, {0, 1, 2, 2, 0, 1}}) {
    _list.Begin({0, 0, 1000, 500}, {1000, 500}, true);
    AddPicture();
    const MeshVertex corners[] = {{{100, 80}, {}}, {{100, 320}, {}}, {{400, 320}, {}}, {{400, 80}, {}}};
    _list.AddTriangles(corners, order, {});
    EXPECT_EQ(CountDrawn(), order[3] == 1 ? 2 : 4) << "a mesh's rectangle, split along a diagonal or not";
  }
}

// A backdrop that a wall and a floor hide between them, and the row of it that a gap between them shows.
TEST_F(DrawnTrianglesTest, OpaqueRectanglesTogetherLeaveOutWhatLiesUnderAllOfThem) {
  for (const float gap : {0.0f, 1.0f}) {
    SCOPED_TRACE(gap);
    _list.Begin({0, 0, 1000, 500}, {1000, 500}, true);
    _list.AddQuad({50, 50, 900, 400}, {0, 0, 1, 1}, {}, {.color = {1, 1, 1, 0.5f}});
    _list.AddQuad({0, 200 + gap, 1000, 300}, {0, 0, 1, 1}, {});
    _list.AddQuad({0, 0, 1000, 200}, {0, 0, 1, 1}, {});
    EXPECT_EQ(CountDrawn(), gap ? 6 : 4);
    ASSERT_EQ(_added.size(), gap ? 4 : 0) << "the row, cut from the backdrop";
    if (!gap) continue;
    EXPECT_EQ(_added[0].position, Vector2(50, 200));
    EXPECT_EQ(_added[2].position, Vector2(950, 201));
    EXPECT_FLOAT_EQ(_added[0].uv.y, 150.0f / 400);
    EXPECT_FLOAT_EQ(_added[2].uv.x, 1);
    EXPECT_EQ(_added[1].color, _list.GetBatches().GetVertices()[0].color);
  }
}

// What later opaque rectangles hide of a large quad is cut away, as parts around them, as long as the parts stay few
// and what they take away is worth a draw's extra corners.
TEST_F(DrawnTrianglesTest, ALargeQuadIsDrawnAsWhatLaterOpaqueRectanglesLeaveOfIt) {
  struct Case {
    std::string_view what;
    std::vector<Rect> over;
    std::vector<Rect> parts;
  };
  const Case cases[] = {
      {"a hole in its middle",
       {{300, 100, 400, 300}},
       {{0, 0, 1000, 100}, {0, 100, 300, 300}, {700, 100, 300, 300}, {0, 400, 1000, 100}}},
      {"the left half", {{-10, -10, 510, 520}}, {{500, 0, 500, 500}}},
      {"too little of it", {{0, 0, 60, 60}}, {}},
      // Large enough to be drawn without blending.
      {"around all, too many parts: around the first that leave few",
       {{50, 50, 170, 170}, {300, 280, 170, 170}, {550, 50, 170, 170}, {800, 280, 170, 170}},
       {{0, 0, 1000, 50},
        {0, 50, 50, 170},
        {220, 50, 330, 170},
        {720, 50, 280, 170},
        {0, 220, 1000, 60},
        {0, 280, 300, 170},
        {470, 280, 530, 170},
        {0, 450, 1000, 50}}},
  };
  // As the draw list gives a quad, or as a mesh's quad is split, along the other diagonal.
  const MeshVertex corners[] = {{{0, 0}, {0, 0}}, {{0, 500}, {0, 1}}, {{1000, 500}, {1, 1}}, {{1000, 0}, {1, 0}}};
  const uint16_t meshSplit[] = {0, 1, 3, 1, 2, 3};
  for (const Case& each : cases) {
    for (const bool isMesh : {false, true}) {
      SCOPED_TRACE(each.what);
      SCOPED_TRACE(isMesh);
      _list.Begin({0, 0, 1000, 500}, {1000, 500}, true);
      if (isMesh) {
        _list.AddTriangles(corners, meshSplit, {}, {.color = {1, 1, 1, 0.5f}});
      } else {
        _list.AddQuad({0, 0, 1000, 500}, {0, 0, 1, 1}, {}, {.color = {1, 1, 1, 0.5f}});
      }
      for (const Rect& over : each.over) _list.AddQuad(over, {0, 0, 1, 1}, {});
      const int drawn = CountDrawn();
      EXPECT_EQ(drawn, 2 * (std::max<int>(each.parts.size(), 1) + static_cast<int>(each.over.size())));
      ASSERT_EQ(_added.size(), 4 * each.parts.size());
      std::vector<Rect> parts;
      for (size_t i = 0; i < _added.size(); i += 4)
        parts.push_back(Rect::FromMinMax(_added[i].position, _added[i + 2].position));
      EXPECT_THAT(parts, ::testing::UnorderedElementsAreArray(each.parts));
    }
  }
}

// A quad whose colour changes evenly across it, as a sky's does, is cut as any other, each part's corners taking the
// colour that the whole quad gives there, to the nearest step; one whose colour would differ between its two
// triangles is drawn whole.
TEST_F(DrawnTrianglesTest, AQuadWhoseColourChangesEvenlyIsCutWithTheColoursBetweenItsCorners) {
  // Red grows to the right and green upwards, or, unevenly, in one corner alone.
  for (const bool isEven : {true, false}) {
    SCOPED_TRACE(isEven);
    _list.Begin({0, 0, 1000, 500}, {1000, 500}, true);
    const Color top = isEven ? Color(1, 1, 0) : Color(0, 1, 0);
    const MeshVertex corners[] = {{{0, 0}, {0, 0}, {0, 0, 0}},
                                  {{0, 500}, {0, 1}, {0, 1, 0}},
                                  {{1000, 500}, {1, 1}, top},
                                  {{1000, 0}, {1, 0}, {1, 0, 0}}};
    _list.AddQuads(corners, {}, {});
    _list.AddQuad({300, 100, 400, 300}, {0, 0, 1, 1}, {});
    CountDrawn();
    if (!isEven) {
      EXPECT_TRUE(_added.empty());
      continue;
    }
    ASSERT_EQ(_added.size(), 16);
    for (const GpuVertex& corner : _added) {
      SCOPED_TRACE(::testing::PrintToString(corner.position));
      EXPECT_NEAR(corner.color.r, corner.position.x / 1000 * 255, 0.5f);
      EXPECT_NEAR(corner.color.g, corner.position.y / 500 * 255, 0.5f);
      EXPECT_EQ(corner.color.b, 0);
      EXPECT_EQ(corner.color.a, 255);
    }
  }
}

// A wall drawn where the stencil is not a window's hides the backdrop everywhere but around the window.
TEST_F(DrawnTrianglesTest, AWallDrawnAroundAStencilledWindowHidesAllButTheWindow) {
  for (const uint8_t reference : {1, 0}) {
    SCOPED_TRACE(reference);
    _list.Begin({0, 0, 1000, 500}, {1000, 500}, true);
    _list.AddQuad({0, 0, 1000, 500}, {0, 0, 1, 1}, {});
    _list.SetScope({.stencil = {.reference = 1, .operation = Stencil::Operation::Replace}});
    _list.AddQuad({400, 200, 100, 100}, {0, 0, 1, 1}, {}, {.color = {1, 1, 1, 0.5f}});
    _list.SetScope({.stencil = {.reference = reference, .compare = Stencil::Compare::NotEqual}});
    _list.AddQuad({0, 0, 1000, 500}, {0, 0, 1, 1}, {});
    CountDrawn();
    if (reference == 0) {
      EXPECT_TRUE(_added.empty()) << "it shows only where the window wrote";
      continue;
    }
    ASSERT_EQ(_added.size(), 4);
    EXPECT_EQ(Rect::FromMinMax(_added[0].position, _added[2].position), (Rect{399, 199, 102, 102}));
  }
}

// A sprite that blends, whose middle is opaque, hides what lies under its middle as an opaque rectangle would: less
// what sampling may reach from its clear edge, and only where nothing but its texels decides what shows.
TEST_F(DrawnTrianglesTest, TheOpaqueMiddleOfASpriteHidesWhatLiesUnderIt) {
  Image framed({300, 200});
  AddSprite("framed/sofa", framed, R"({"inside": [20, 20, 260, 160]})");
  const Shared<Sprite> sofa = Resources::Load<Sprite>("framed/sofa");
  ASSERT_EQ(sofa->GetOpaqueInside(), Rect::FromMinMax({33.0f / 300, 33.0f / 200}, {267.0f / 300, 167.0f / 200}));
  struct Case {
    std::string_view what;
    Paint paint;
    Matrix toWorld;
    int drawn;
  };
  // A unit to a hundred pixels, as the sprite's own are.
  Matrix placed;
  placed.x = {100, 0, 0};
  placed.y = {0, 100, 0};
  placed.origin = {500, 250, 0};
  Matrix turned = placed;
  turned.x = {99.99f, 1.41f, 0};
  turned.y = {-1.41f, 99.99f, 0};
  const Case cases[] = {
      {"as it is", {}, placed, 2},
      {"faded", {.color = {1, 1, 1, 0.99f}}, placed, 4},
      {"turned", {}, turned, 4},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    _list.Begin({0, 0, 1000, 500}, {1000, 500}, true);
    // Under its middle, and a larger one that the middle cuts.
    _list.AddQuad({400, 200, 150, 80}, {0, 0, 1, 1}, {}, {.color = {1, 1, 1, 0.5f}});
    _list.AddSprite(*sofa, each.toWorld, each.paint);
    const int drawn = CountDrawn();
    EXPECT_EQ(drawn, each.drawn);
  }
}

// Nothing need be cleared where opaque rectangles paint the target, so what they leave is given, as a rectangle around.
TEST_F(DrawnTrianglesTest, TellsWhatOpaqueRectanglesTogetherLeaveUnpainted) {
  struct Case {
    std::string_view what;
    std::vector<Rect> rectangles;
    PixelRect unpainted;
    Color color = Color::White();
  };
  const Case cases[] = {
      {"two halves side by side", {{0, 0, 500, 500}, {500, 0, 500, 500}}, {}},
      {"a lower and an upper half", {{0, 250, 1000, 250}, {0, 0, 1000, 250}}, {}},
      {"one larger than the view", {{-10, -10, 1020, 520}}, {}},
      {"overlapping quarters", {{0, 0, 600, 300}, {500, 0, 500, 300}, {0, 200, 500, 300}, {400, 250, 600, 250}}, {}},
      {"a column of pixels between halves", {{0, 0, 500, 500}, {501, 0, 499, 500}}, {500, 0, 1, 500}},
      {"a row short of the top", {{0, 0, 1000, 499}}, {0, 499, 1000, 1}},
      {"a gap between a wall and a floor, and a corner", {{0, 0, 1000, 200}, {0, 210, 900, 290}}, {0, 200, 1000, 300}},
      {"halves that let a little through", {{0, 0, 500, 500}, {500, 0, 500, 500}}, {0, 0, 1000, 500}, {1, 1, 1, 0.99f}},
  };
  for (const Case& each : cases) {
    _list.Begin({0, 0, 1000, 500}, {1000, 500}, true);
    for (const Rect& rectangle : each.rectangles) _list.AddQuad(rectangle, {0, 0, 1, 1}, {}, {.color = each.color});
    std::vector<uint32_t> indices;
    std::vector<uint32_t> counts;
    std::vector<GpuVertex> added;
    EXPECT_EQ(ListDrawnTriangles(_list.GetBatches(), indices, counts, added), each.unpainted) << each.what;
  }
}

TEST_F(DrawnTrianglesTest, KeepsWhatMayShowOrWhatWroteTheStencil) {
  Matrix turned;
  turned.x = {0.9999f, 0.0141f, 0};
  turned.y = {-0.0141f, 0.9999f, 0};
  struct Case {
    std::string_view what;
    std::function<void(DrawnTrianglesTest&)> draw;
  };
  const Case cases[] = {
      {"a picture that lets a little through",
       [](auto& test) {
         test.AddCard();
         test.AddPicture({1, 1, 1, 0.99f});
       }},
      {"a picture turned a little",
       [&](auto& test) {
         test.AddCard();
         test.AddPicture(Color::White(), turned);
       }},
      {"a card in front",
       [](auto& test) {
         test.AddPicture();
         test.AddCard();
       }},
      {"a card that writes the stencil",
       [](auto& test) {
         test._list.SetScope({.stencil = {.reference = 1, .operation = Stencil::Operation::Replace}});
         test.AddCard();
         test._list.SetScope({});
         test.AddPicture();
       }},
      {"a picture shown only where the stencil is set",
       [](auto& test) {
         test.AddCard();
         test._list.SetScope({.stencil = {.reference = 1, .compare = Stencil::Compare::Equal}});
         test.AddPicture();
       }},
      {"a picture clipped short of the card's middle",
       [](auto& test) {
         test.AddCard();
         test._list.SetScope({.clip = Rect{0, 0, 250, 500}});
         test.AddPicture();
       }},
  };
  for (const Case& each : cases) {
    _list.Begin({0, 0, 1000, 500}, {1000, 500}, true);
    each.draw(*this);
    EXPECT_EQ(CountDrawn(), 8) << each.what;
  }
}

}  // namespace
