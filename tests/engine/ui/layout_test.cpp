/*
 * Builds rows, columns and grids from JSON, changes one thing at a time and compares the resulting
 * boxes with sums done by hand. Boxes are measured from the lower left of a 1000 by 500 canvas,
 * while children are laid out from the top, so a y is the height less padding and sizes. Some
 * tests wait for frames, which shows that a change is noticed by itself; one calls Layout::Flush
 * to get the result at once. LayoutCounter sits beside a row and shows whether a pass reached it.
 */
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/line_layout.h"
#include "engine/ui/text.h"
#include "ui_test.h"

namespace {

using LayoutTest = UiTest;

/// Counts how often it is arranged.
class LayoutCounter : public Component, public ILayoutController {
  ENGINE_TYPE(LayoutCounter);

 public:
  // Runs once for an axis, so a full pass may add more than 1; the test therefore compares with 0
  // and not with a number of passes.
  void Arrange(UiAxis) override { ++runs; }
  // The row on the same object places the children; the counter just watches.
  bool PlacesChildren() const override { return false; }

  int runs = 0;
};

REGISTER_COMPONENT(LayoutCounter, Component);

constexpr std::string_view kRow = R"({"name": "Row", "rect": "stretch", "components": {"LayoutCounter": {}},
  "row": {"spacing": 10, "padding": {"left": 20, "top": 30}}, "children": [
    {"name": "A", "rect": [100, 50]}, {"name": "B", "rect": [200, 100]}, {"name": "C", "rect": [100, 50]}]})";

TEST_F(LayoutTest, ARowFollowsItsSettingsAndItsChildren) {
  Add(kRow);
  const auto row = Find<LineLayout>("Row");
  // y is 500 - 30 - 50 = 420, and C starts at 20 + 100 + 10 + 200 + 10 = 340.
  EXPECT_EQ(Box("A"), (Rect{20, 420, 100, 50}));
  EXPECT_EQ(Box("C"), (Rect{340, 420, 100, 50}));

  // The changes build on each other, so their order matters. With A 50 wide, C starts at 20 + 50 +
  // 10 + 200 + 10 = 290, and without B at 80. Aligned to the lower right it starts at 1000 - 100 =
  // 900, or 883 with padding 17; with A to its right it moves to 883 - 50 - 10 = 823. The last
  // change removes the row, and C has to stay where it was.
  const std::pair<std::function<void()>, Vector2> changes[] = {
      {[&] { RectOf("A").SetWidth(50); }, {290, 420}},
      {[&] { Find("B")->SetActive(false); }, {80, 420}},
      {[&] { row->SetAlignment(TextAlignment::LowerRight); }, {900, 0}},
      {[&] { row->SetPadding(&Padding::right, 17); }, {883, 0}},
      {[&] { row->SetReversed(true); }, {823, 0}},
      {[&] { Find("C")->SetAsFirstSibling(); }, {883, 0}},
      {[&] { row->SetReversed(false); }, {823, 0}},
      {[&] { Find("A")->AddComponent<LayoutElement>().SetIgnoreLayout(true); }, {883, 0}},
      {[&] { Find("B")->SetActive(true); }, {673, 0}},
      {[&] { Find("B")->Destroy(); }, {883, 0}},
      {[&] { Screen::SetSize({1200, 500}); }, {1083, 0}},
      {[&] { row->Destroy(); }, {1083, 0}},
  };
  for (int i = 0; const auto& [change, corner] : changes) {
    change();
    Step(2);
    EXPECT_THAT(Box("C").GetMin(), IsNear(corner)) << "change " << i;
    ++i;
  }
}

TEST_F(LayoutTest, NothingIsArrangedUnlessSomethingThatItDependsOnChanged) {
  Add(kRow);
  const auto counter = Find<LayoutCounter>("Row");
  // Resets the count and makes sure that it had risen; otherwise the 0 below would prove nothing.
  ASSERT_GT(std::exchange(counter->runs, 0), 0);
  // A child's scale, the row's own position and a layout elsewhere have no effect on how the row
  // places its children.
  Find("A")->SetLocalScale(0.5f);
  RectOf("Row").SetAnchoredX(5);
  Add(R"({"rect": [5, 5], "column": {}})");
  Step(3);
  EXPECT_EQ(counter->runs, 0);
}

TEST_F(LayoutTest, ControlledChildrenGetMinimumsThenPreferredSizesThenTheRest) {
  Add(R"({"name": "Row", "rect": [100, 80], "row": {"controlWidth": true, "controlHeight": true}, "children": [
    {"name": "A", "components": {"LayoutElement": {"_minWidth": 100, "_preferredWidth": 200, "_flexibleWidth": 1,
                                                   "_flexibleHeight": 1}}},
    {"name": "B", "components": {"LayoutElement": {"_preferredWidth": 100, "_flexibleWidth": 3,
                                                   "_preferredHeight": 30}}}]})");
  // At 50, A keeps its minimum of 100 though it overflows. At 200, the 100 left after the minimums
  // is shared by what is missing to the preferred sizes: 100 + 50 and 0 + 50. At 700, the 400
  // beyond the preferred 300 is split 1 to 3: 200 + 100 and 100 + 300.
  for (const auto& [width, a, b] : {std::array<float, 3>{50, 100, 0}, {200, 150, 50}, {700, 300, 400}}) {
    RectOf("Row").SetWidth(width);
    Layout::Flush();
    EXPECT_THAT(RectOf("A").GetSize(), IsNear({a, 80})) << width;
    EXPECT_THAT(RectOf("B").GetSize(), IsNear({b, 30})) << width;
  }
}

TEST_F(LayoutTest, AGridWrapsMirrorsAndSizesItsFitter) {
  SceneObject& object = Add(R"({"name": "Grid", "rect": "top-bar", "fit": {"height": "Preferred"},
    "grid": {"cellSize": [320, 100], "spacing": [10, 20], "padding": 10}})");
  for (int i = 0; i < 4; ++i) Spawn(fmt::format(R"({{"name": "Cell{}", "rect": {{}}}})", i), {.parent = object});
  Step();
  // Three columns fit exactly: 3 * 320 + 2 * 10 + 2 * 10 = 1000. Cell2 starts at 10 + 2 * 330 =
  // 670, and Cell3 wraps to the second row.
  EXPECT_EQ(Box("Cell2"), (Rect{670, 390, 320, 100}));
  EXPECT_EQ(Box("Cell3"), (Rect{10, 270, 320, 100}));
  // Two rows: 10 + 100 + 20 + 100 + 10.
  EXPECT_EQ(RectOf("Grid").GetHeight(), 240);

  const auto grid = object.GetComponent<GridLayout>();
  grid->SetStartCorner(GridLayout::Corner::UpperRight);
  Step();
  EXPECT_EQ(Box("Cell3"), (Rect{670, 270, 320, 100}));

  grid->SetColumns(1);
  grid->SetAlignment(TextAlignment::UpperCenter);
  Step();
  // In a single centred column, x is (1000 - 320) / 2 = 340, and the fourth row lies at 390 - 3 *
  // 120 = 30.
  EXPECT_EQ(Box("Cell3"), (Rect{340, 30, 320, 100}));
  EXPECT_EQ(RectOf("Grid").GetHeight(), 480);
}

TEST_F(LayoutTest, AWrappingTextPushesOnThroughNestedLayoutsWithinTheFrame) {
  Add(R"({"name": "Page", "rect": {"pivot": "top", "width": 300}, "fit": {"height": "Preferred"},
    "column": {"controlWidth": true, "controlHeight": true, "expandWidth": true}, "children": [
      {"name": "Body", "column": {"controlWidth": true, "controlHeight": true, "padding": 10}, "children": [
        {"name": "Label", "text": "Hello"}]},
      {"name": "Footer", "components": {"LayoutElement": {"_preferredHeight": 40}}}]})");
  const auto label = Find<Text>("Label");
  const float line = RectOf("Label").GetHeight();
  ASSERT_GT(line, 0);
  EXPECT_EQ(label->GetLayout().GetLineCount(), 1);
  // The label's line, 2 * 10 of padding in Body and 40 for the footer.
  EXPECT_EQ(RectOf("Page").GetHeight(), line + 60);

  label->SetText("A sentence that is far too long for one line");
  // In a single frame the width has to come down to the label, 300 - 20 = 280, before its lines
  // can be counted, and the new height then has to go back up through Body to Page.
  Step();
  EXPECT_EQ(RectOf("Label").GetWidth(), 280);
  const int lines = label->GetLayout().GetLineCount();
  EXPECT_GT(lines, 1);
  // The page hangs from its top at 250, the middle of the canvas. The tolerance allows 1 for each
  // line.
  EXPECT_NEAR(Box("Footer").GetMax().y, 250 - 20 - line * static_cast<float>(lines), lines);
}

}  // namespace
