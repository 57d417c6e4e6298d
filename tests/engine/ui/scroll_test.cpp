/*
 * Drives scroll views with presses, drags, flicks and the wheel and checks how far the content has
 * moved. Fill builds a view, puts numbered entries into its content and runs a frame, so that the
 * content has its size before a test touches it. ScrollTest uses mainly columns of entries 100
 * high in a view 500 high, which leaves count * 100 - 500 to scroll. SnapScrollTest builds on it
 * with a row of eight focus points and a log in which the order of focus and drag events can be
 * read.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/snap_scroll.h"
#include "engine/ui/graphic.h"
#include "ui_test.h"

namespace {

using testing::ElementsAre;

/// Hands its drags to the scroll view above it, as an entry does that may also be dragged out.
class DragForwarder : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  ENGINE_TYPE(DragForwarder);

 public:
  // Having these handlers makes the entry itself the target of a drag, so the view above hears of
  // it through these calls alone. A ScrollView must therefore be among its parents, and begin,
  // drag and end all have to be passed on.
  void OnBeginDrag(const PointerEvent& event) override { GetComponentInParent<ScrollView>()->OnBeginDrag(event); }
  void OnDrag(const PointerEvent& event) override { GetComponentInParent<ScrollView>()->OnDrag(event); }
  void OnEndDrag(const PointerEvent& event) override { GetComponentInParent<ScrollView>()->OnEndDrag(event); }
};

REGISTER_COMPONENT(DragForwarder, Component);

class ScrollTest : public UiTest {
 protected:
  /// Fills the list's content with entries named "0", "1" and so on, and runs a frame.
  void Fill(std::string_view list, int count, std::string_view entry) {
    _view = Add(list).GetComponent<ScrollView>();
    for (int i = 0; i < count; ++i)
      Spawn(entry, {.parent = _view->GetContent().GetObject()}).SetName(std::to_string(i));
    Step();
  }

  /// Buttons 100 high in a view as high as the screen.
  void AddColumn(int count, std::string_view settings = "") {
    // The settings are pasted in right after the content's name, so they must begin with a comma.
    // Doubled braces are plain ones to fmt.
    Fill(fmt::format(R"({{"rect": [200, 500], "image": "#fff", "mask": {{}}, "scroll": {{"content": "Rows" {}}},
           "children": [{{"name": "Rows", "rect": "top-bar", "column": {{}}, "fit": {{"height": "Preferred"}}}}]}})",
                     settings),
         count, R"({"rect": [200, 100], "image": "#fff", "button": {}})");
  }

  // 0 at the top and growing as the content moves up, so it is negative when the list is pulled
  // down past its start.
  float Scrolled() const { return _view->GetContent().GetAnchoredPosition().y; }

  void Flick(Vector2 from, Vector2 step) {
    Press(from);
    // Equal moves followed directly by the release, so that the view is still in motion when it is
    // let go.
    for (int i = 1; i <= 6; ++i) Move(from + step * static_cast<float>(i));
    Release();
  }

  Ref<ScrollView> _view;
};

TEST_F(ScrollTest, AScriptCanShowAnEntryAndTapIt) {
  AddColumn(30);
  int clicks = 0;
  Find<Button>("20")->OnClick.Add(_view, [&] { ++clicks; });
  // Entry 20 begins 2000 below the top while the view shows 500, so a tap can reach it just
  // because the script has scrolled there.
  Play("show Rows/20");
  Tap("Rows/20");
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, ADragFromAButtonScrollsAndIsNoClick) {
  AddColumn(10);
  int clicks = 0;
  Vector2 reported;
  Find<Button>("3")->OnClick.Add(_view, [&] { ++clicks; });
  _view->OnValueChanged.Add(_view, [&](Vector2 position) { reported = position; });

  // Starts on button "3", which spans 100 to 200. The list follows the 250 upwards but not the 20
  // sideways.
  Drag(Vector2(500, 150), Vector2(520, 400));
  EXPECT_NEAR(Scrolled(), 250, 15);
  EXPECT_EQ(Box("3").x, 400);
  // 250 of the 1000 - 500 = 500 that can be scrolled. The tolerance is the one above: 15 / 500 =
  // 0.03.
  EXPECT_NEAR(reported.y, 0.5f, 0.03f);
  EXPECT_EQ(clicks, 0);
  Tap("3");
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, AFlickGlidesOnUntilItIsTouchedOrRunsOut) {
  AddColumn(50);
  Flick({500, 100}, {0, 20});
  Advance(0.3s);
  // The finger itself covered 6 * 20 = 120; the rest is glide.
  EXPECT_GT(Scrolled(), 200);
  Press(Vector2(500, 100));
  const float caught = Scrolled();
  Advance(0.3s);
  EXPECT_EQ(Scrolled(), caught);
  Release();

  Flick({500, 100}, {0, 20});
  Advance(5s);
  // Exactly zero: the glide has to end and not just fade towards it.
  EXPECT_EQ(_view->GetVelocity(), Vector2(0));
}

TEST_F(ScrollTest, AnElasticEndGivesWayAndSpringsBack) {
  AddColumn(10);
  Press(Vector2(500, 450));
  for (const float y : {430, 250}) Move(Vector2(500, y));
  // Pulled down 200 at the top, the content follows by less than the finger moved.
  EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-150)));
  Release();
  Advance(1.5s);
  EXPECT_NEAR(Scrolled(), 0, 0.1f);
}

TEST_F(ScrollTest, AClampedEndStopsAFlick) {
  AddColumn(6, R"(, "movement": "Clamped")");
  Flick({500, 100}, {0, 12});
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    // Six entries leave 100 to scroll. The finger covers 72 and the glide would run past the end,
    // so the limit is checked after each frame and not just at rest.
    ASSERT_LE(Scrolled(), 100);
  }
  EXPECT_EQ(Scrolled(), 100);
}

TEST_F(ScrollTest, TheNormalizedPositionHoldsForContentThatJustChangedAndWhileScaledToNothing) {
  AddColumn(2);
  EXPECT_EQ(_view->GetNormalizedPosition().y, 1);
  EXPECT_EQ(Box("0").GetMax().y, 500);

  _view->GetObject().SetLocalScale(0);
  RectOf("0").SetHeight(1400);
  // Set right after the entry grew, with no frame between. It must count with the new height of
  // 1400 + 100, or the last entry would not end up at the bottom.
  _view->SetNormalizedPosition(kVertical, 0);
  Advance(0.5s);
  _view->GetObject().SetLocalScale(1);
  EXPECT_EQ(Box("1").y, 0);
}

TEST_F(ScrollTest, ForwardedDragsAndTheWheelScrollToo) {
  AddColumn(10);
  Find("3")->AddComponent<DragForwarder>();
  Drag(Vector2(500, 150), Vector2(500, 350));
  EXPECT_NEAR(Scrolled(), 200, 15);

  PointerEvent wheel;
  wheel.wheel = {0, -100};
  _view->OnScroll(wheel);
  // The wheel stops exactly at the end, which is 10 * 100 - 500.
  EXPECT_EQ(Scrolled(), 500);
}

TEST_F(ScrollTest, GraphicsHearWhenTheyLeaveAndEnterTheMask) {
  AddColumn(10);
  const auto first = Find<Graphic>("0");
  std::vector<bool> changes;
  first->OnCulledChanged.Add(first, [&](bool isCulled) { changes.push_back(isCulled); });
  EXPECT_TRUE(Find<Graphic>("9")->IsCulled());
  // Entry "0" is half visible at 0.9, where 50 is scrolled, and gone at 0.5 and 0. It reports
  // changes and not states, so the four positions give two calls.
  for (const float position : {0.9f, 0.5f, 0.0f, 1.0f}) {
    _view->SetNormalizedPosition(kVertical, position);
    Step();
  }
  EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(ScrollTest, AnEndlessRowBringsItsChildrenRoundWithoutAJump) {
  Fill(R"({"rect": [400, 100], "image": "#fff", "components": {"EndlessScrollView": {"_content": "Strip"}},
           "children": [{"name": "Strip", "rect": "left-bar", "row": {}, "fit": {"width": "Preferred"}}]})",
       6, R"({"rect": [100, 100]})");
  RectTransform& strip = _view->GetContent();
  // The view starts at x = 300, which puts "0" at -150 and "2" at 50. "5" stays at 350, while "2"
  // has left the view and comes back one length of 6 * 100 later, at 650.
  strip.SetAnchoredX(-450);
  Step();
  EXPECT_EQ(Box("5").x, 350);
  EXPECT_EQ(Box("2").x, 650);

  // Adds to the current position, as bringing children round may have shifted the strip too. "5"
  // would land at 350 + 500 = 850 and comes round to 250.
  strip.SetAnchoredX(strip.GetAnchoredPosition().x + 500);
  Step();
  EXPECT_EQ(Box("0").x, 350);
  EXPECT_EQ(Box("5").x, 250);
}

class SnapScrollTest : public ScrollTest {
 protected:
  void OnLaunched() override {
    ScrollTest::OnLaunched();
    // The padding of 400 lets the first and last slots reach the middle: 400 + 200 / 2 = 500.
    Fill(R"({"rect": "stretch", "image": "#fff", "components": {"SnapScroll": {}},
             "scroll": {"content": "Slots", "horizontal": true, "vertical": false}, "children": [
               {"name": "Slots", "rect": "left-bar", "row": {"padding": [400, 0]}, "fit": {"width": "Preferred"}}]})",
         8, R"({"rect": [200, 500], "components": {"FocusPoint": {}, "FocusEffect": {"_range": 200}}})");
    _snap = _view->GetComponent<SnapScroll>();
    for (const auto& point : _view->GetComponentsInChildren<FocusPoint>()) _snap->AddPoint(*point);
    // These events are reached through the class and not through _snap. Points are added before,
    // so the log starts with what a test does.
    SnapScroll::OnFocusAction.Add(_snap, [this](Ref<FocusPoint> point) { _log += " +" + point->GetName(); });
    SnapScroll::OnFocusLostAction.Add(_snap, [this](Ref<FocusPoint> point) { _log += " -" + point->GetName(); });
    SnapScroll::OnBeginDragAction.Add(_snap, [this] { _log += " drag"; });
  }

  void GlideTo(std::string_view name) {
    _snap->MoveTo(*Find<FocusPoint>(name));
    Advance(0.5s);
  }

  Ref<SnapScroll> _snap;
  std::string _log;
};

TEST_F(SnapScrollTest, ADragEndsOnTheNearestPointAndAFlickFurtherOn) {
  GlideTo("0");
  Drag(Vector2(800, 250), Vector2(440, 250));
  Advance(1s);
  // Moved by 360, the row is nearest to slot 2, since 360 / 200 = 1.8. The focus is lost before
  // the drag is reported.
  EXPECT_EQ(_log, " +0 -0 drag +2");
  EXPECT_NEAR(Find("2")->GetPosition().x, 500, 0.1f);
  EXPECT_NEAR(Find("2")->GetLocalScale().x, 1, 0.01f);
  EXPECT_NEAR(Find("3")->GetLocalScale().x, 0.75f, 0.01f);

  // 6 * 14 = 84 is less than half a slot, so a slow drag would fall back to "2"; the speed carries
  // it on to "3".
  Flick({800, 250}, {-14, 0});
  Advance(1s);
  EXPECT_EQ(_snap->GetFocusedPoint(), Find<FocusPoint>("3"));
}

TEST_F(SnapScrollTest, CodeMovesItWhileThePlayerCannot) {
  _view->SetEnabled(false);
  GlideTo("7");
  // A move to the point that already has the focus reports nothing, and the drag that follows is
  // ignored while the view is disabled.
  GlideTo("7");
  Drag(Vector2(200, 250), Vector2(800, 250));
  Advance(1s);
  EXPECT_EQ(_log, " +7");
  EXPECT_NEAR(Find("7")->GetPosition().x, 500, 0.1f);
}

TEST_F(SnapScrollTest, RemovingTheFocusedPointLeavesItsNeighbourNearest) {
  GlideTo("3");
  _snap->RemovePoint(*Find<FocusPoint>("3"));
  // Slots 2 and 4 are equally far from the middle. With 3 hidden the row closes up and 4 takes its
  // place, which the nearest point must reflect without a frame in between.
  Find("3")->SetActive(false);
  EXPECT_EQ(_log, " +3 -3");
  EXPECT_EQ(_snap->GetNearestPoint(), Find<FocusPoint>("4"));
}

TEST_F(ScrollTest, AHintAtTheFootShowsWhileMoreOfTheListLiesBelow) {
  for (const int count : {4, 30}) {
    SCOPED_TRACE(count);
    Fill(R"({"rect": [200, 500], "image": "#fff", "mask": {}, "scroll": {"content": "Rows"}, "children": [
           {"name": "Rows", "rect": "top-bar", "column": {}, "fit": {"height": "Preferred"}},
           {"name": "Hint", "rect": {"anchor": "bottom-bar", "height": 40}, "image": "#000",
            "components": {"ScrollHint": {}}}]})",
         count, R"({"rect": [200, 100], "image": "#fff"})");
    const auto& hint = *Find<Graphic>("Hint");
    // Four entries fill 400 of the 500, so nothing lies below and the hint stays off; thirty leave
    // 2500 to scroll.
    EXPECT_EQ(hint.IsEnabled(), count == 30);
    _view->SetNormalizedPosition(kVertical, 0);
    Step();
    EXPECT_FALSE(hint.IsEnabled());
    _view->SetNormalizedPosition(kVertical, 0.5f);
    Step();
    EXPECT_EQ(hint.IsEnabled(), count == 30);
    // Removed before the next round, which looks up "Hint" by name again.
    _view->GetObject().Destroy();
    Step();
  }
}

}  // namespace
