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
    ListDrawnTriangles(_list.GetBatches(), indices, counts);
    EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), size_t{0}), indices.size());
    return static_cast<int>(indices.size() / 3);
  }

  DrawList _list;
};

TEST_F(DrawnTrianglesTest, AnOpaqueRectangleLeavesOutThePiecesWhollyUnderIt) {
  AddCard();
  AddPicture();
  EXPECT_EQ(CountDrawn(), 6) << "the card's two sides and the picture";

  _list.Begin({0, 0, 1000, 500}, {1000, 500}, true);
  AddPicture();
  _list.AddQuad({100, 80, 300, 240}, {0, 0, 1, 1}, {});
  EXPECT_EQ(CountDrawn(), 2) << "a picture under a larger one, both drawn by one call";
}

// A backdrop that a wall and a floor hide between them, and a piece of it that a gap between them shows.
TEST_F(DrawnTrianglesTest, OpaqueRectanglesTogetherLeaveOutWhatLiesUnderAllOfThem) {
  for (const float gap : {0.0f, 1.0f}) {
    _list.Begin({0, 0, 1000, 500}, {1000, 500}, true);
    _list.AddQuad({50, 50, 900, 400}, {0, 0, 1, 1}, {}, {.color = {1, 1, 1, 0.5f}});
    _list.AddQuad({0, 200 + gap, 1000, 300}, {0, 0, 1, 1}, {});
    _list.AddQuad({0, 0, 1000, 200}, {0, 0, 1, 1}, {});
    EXPECT_EQ(CountDrawn(), gap ? 6 : 4) << gap;
  }
}

TEST_F(DrawnTrianglesTest, TellsWhenOpaqueRectanglesTogetherPaintEveryPixel) {
  struct Case {
    std::string_view what;
    std::vector<Rect> rectangles;
    bool isWhole;
    Color color = Color::White();
  };
  const Case cases[] = {
      {"two halves side by side", {{0, 0, 500, 500}, {500, 0, 500, 500}}, true},
      {"a lower and an upper half", {{0, 250, 1000, 250}, {0, 0, 1000, 250}}, true},
      {"one larger than the view", {{-10, -10, 1020, 520}}, true},
      {"overlapping quarters", {{0, 0, 600, 300}, {500, 0, 500, 300}, {0, 200, 500, 300}, {400, 250, 600, 250}}, true},
      {"a column of pixels between halves", {{0, 0, 500, 500}, {501, 0, 499, 500}}, false},
      {"a row short of the top", {{0, 0, 1000, 499}}, false},
      {"halves that let a little through", {{0, 0, 500, 500}, {500, 0, 500, 500}}, false, {1, 1, 1, 0.99f}},
  };
  for (const Case& each : cases) {
    _list.Begin({0, 0, 1000, 500}, {1000, 500}, true);
    for (const Rect& rectangle : each.rectangles) _list.AddQuad(rectangle, {0, 0, 1, 1}, {}, {.color = each.color});
    std::vector<uint32_t> indices;
    std::vector<uint32_t> counts;
    EXPECT_EQ(ListDrawnTriangles(_list.GetBatches(), indices, counts), each.isWhole) << each.what;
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
