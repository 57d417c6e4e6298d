/*
 * Builds carousels from JSON, moves their boxes by drags, wheel, clicks or unit moves, and checks
 * where the boxes end up and which one the carousel reports as its middle. AddCarousel makes one
 * and hooks its stop action, which adds the middle box's id to _stops; Init then places the boxes.
 * A test that waits for a move steps a frame after Init, so that this first stop is already noted
 * when UntilStopped begins to count. Positions run along the list with 0 in the middle, box 0
 * starts at the upper end, and a carousel 1000 long has a spacing of 250.
 */
#include "features/carousel/list_position_ctrl.h"
#include "engine/ui/ui_test.h"
#include "features/carousel/list_box.h"

namespace {

using mivo::ListBox;
using mivo::ListPositionCtrl;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::FloatNear;
using testing::Pointwise;

/// Notes the content ids that a carousel's clicks report.
class PickedContent : public Component {
  ENGINE_TYPE(PickedContent);

 public:
  void Pick(int contentID) { picked.push_back(contentID); }
  std::vector<int> picked;
};

// Pick is registered by name so that "PickedContent.Pick" in a carousel's JSON finds it; the id
// comes from the carousel, not from the JSON.
REGISTER_COMPONENT(PickedContent, Component, Pick);

/// Moves by one spacing for each step of 4 units, in 0.3 s.
constexpr std::string_view kUnitCurve = R"("_boxMovementCurve": [[0, 0], [0.3, 0.25]])";

class CarouselTest : public UiTest {
 protected:
  /// Boxes named B0, B1 and so on, 200 across, on a carousel of that size in the middle of the screen; not yet
  /// initialised.
  ListPositionCtrl& AddCarousel(int count, std::string_view settings = "", Vector2 size = {300, 1000}) {
    std::string names;
    std::string children;
    for (int i = 0; i < count; ++i) {
      const std::string_view comma = i == 0 ? "" : ", ";
      names += fmt::format(R"({}"B{}")", comma, i);
      children += fmt::format(
          R"({}{{"name": "B{}", "rect": [200, 200], "image": "#fff", "button": {{}}, "components": {{"ListBox": {{}}}}}})",
          comma, i);
    }
    Add(fmt::format(R"({{"name": "Carousel", "rect": [{}, {}], "image": "#eee", "components": {{
          "ListPositionCtrl": {{"_listBoxes": [{}] {}{}}},
          "PickedContent": {{}} }}, "children": [{}]}})",
                    size.x, size.y, names, settings.empty() ? "" : ", ", settings, children));
    _carousel = Find<ListPositionCtrl>("Carousel");
    // Notes box ids, not content ids, and adds up over the whole test, so a check reads the last
    // entry or the count.
    _carousel->OnInstanceStopAction.Add(_carousel, [this](Ref<ListBox> box) { _stops.push_back(box->GetListBoxID()); });
    return *_carousel;
  }

  /// Along the list.
  std::vector<float> Majors() const {
    std::vector<float> majors;
    for (const Ref<ListBox>& box : _carousel->GetListBoxes()) majors.push_back(box->GetMajorPosition());
    return majors;
  }

  std::vector<int> ContentIDs() const {
    std::vector<int> ids;
    for (const Ref<ListBox>& box : _carousel->GetListBoxes()) ids.push_back(box->GetContentID());
    return ids;
  }

  /// Each box a whole number of spacings from the middle, one in it.
  void ExpectWholeSteps() const {
    std::vector<float> majors = Majors();
    // After a move a box may have wrapped to any place, so the positions are sorted before they
    // are compared. The five values make this a check for five boxes at a spacing of 250.
    std::ranges::sort(majors);
    EXPECT_THAT(majors, Pointwise(FloatNear(0.5f), {-500, -250, 0, 250, 500}));
  }

  /// Steps until it stops again.
  void UntilStopped() {
    const size_t stops = _stops.size();
    AdvanceUntil([&] { return _stops.size() > stops; });
  }

  Ref<ListPositionCtrl> _carousel;
  std::vector<int> _stops;
};

TEST_F(CarouselTest, TheBoxesSpreadFromTheUpperEndByTheDensity) {
  struct Case {
    int count;
    float lowerBound;
    float upperBound;
    std::vector<float> majors;
  };
  const Case cases[] = {
      {5, -750, 750, {500, 250, 0, -250, -500}},
      {4, -625, 625, {500, 250, 0, -250}},
      {2, -375, 375, {250, 0}},
  };
  // Box 0 starts count / 2 spacings up, rounded down, which puts box count / 2 in the middle: 4
  // boxes give 2 * 250 = 500. The bounds lie (count + 1) / 2 spacings out, not rounded: 2.5 * 250
  // = 625.
  for (const Case& expected : cases) {
    ListPositionCtrl& carousel = AddCarousel(expected.count);
    carousel.Init();
    EXPECT_EQ(carousel.GetUnitPos(), 250);
    EXPECT_EQ(carousel.GetLowerBoundPos(), expected.lowerBound);
    EXPECT_EQ(carousel.GetUpperBoundPos(), expected.upperBound);
    EXPECT_THAT(Majors(), Pointwise(FloatNear(1e-3f), expected.majors)) << expected.count;
    std::vector<int> ids(expected.count);
    std::iota(ids.begin(), ids.end(), 0);
    EXPECT_THAT(ContentIDs(), ElementsAreArray(ids));
    // The next round uses the same names, so this carousel has to be gone before Find looks for
    // them.
    _carousel->GetObject().Destroy();
    Step();
  }
}

TEST_F(CarouselTest, ADensityThatIsNoneIsRefused) {
  for (const std::string_view density : {"0", "-1"}) {
    ListPositionCtrl& carousel = AddCarousel(5, fmt::format(R"("_boxDensity": {})", density));
    carousel.Init();
    ExpectError(fmt::format("boxDensity[{}] is not above 0", density));
    EXPECT_EQ(carousel.GetUnitPos(), 250) << "as by default";
    EXPECT_THAT(Majors(), Pointwise(FloatNear(1e-3f), {500, 250, 0, -250, -500}));
    _carousel->GetObject().Destroy();
    Step();
  }
}

TEST_F(CarouselTest, ItTellsOfItsMiddleBoxOnceWhenItStops) {
  ListPositionCtrl& carousel = AddCarousel(5);
  Step();
  EXPECT_TRUE(_stops.empty()) << "before Init";
  carousel.Init();
  // Three frames, yet a single stop: it is told on coming to rest, not for each frame at rest.
  Step(3);
  EXPECT_THAT(_stops, ElementsAre(2));
  EXPECT_EQ(carousel.GetCenteredContentID(), 2);
}

TEST_F(CarouselTest, ABoxThatLeavesAnEndComesBackAtTheOtherAsTheFollowingContent) {
  ListPositionCtrl& carousel = AddCarousel(5);
  carousel.Init();
  // Box 4 passes the lower change-side bound of -625 and comes back a whole length of 5 spacings higher.
  for (const Ref<ListBox>& box : carousel.GetListBoxes()) box->UpdatePosition(-130);
  EXPECT_THAT(Majors(), Pointwise(FloatNear(1e-3f), {370, 120, -130, -380, 620}));
  // Above box 0 comes the content before 0, which is 4 again since five contents fill five boxes.
  EXPECT_EQ(Find<ListBox>("B4")->GetContentID(), 4);
  for (const Ref<ListBox>& box : carousel.GetListBoxes()) box->UpdatePosition(260);
  EXPECT_THAT(Majors(), Pointwise(FloatNear(1e-3f), {-620, 380, 130, -120, -370}));

  // With two boxes the span is widened, so they do not both wrap at once.
  carousel.GetObject().Destroy();
  Step();
  ListPositionCtrl& pair = AddCarousel(2);
  pair.Init();
  for (const Ref<ListBox>& box : pair.GetListBoxes()) box->UpdatePosition(-240);
  EXPECT_THAT(Majors(), Pointwise(FloatNear(1e-3f), {10, -240}));
  // Box 1 reaches -510 and comes back 2 * 250 higher at -10, while box 0 stays on at -260, short
  // of a wrap.
  for (const Ref<ListBox>& box : pair.GetListBoxes()) box->UpdatePosition(-270);
  EXPECT_THAT(Majors(), Pointwise(FloatNear(1e-3f), {-260, -10}));
}

TEST_F(CarouselTest, AFlickGlidesOnButAFingerThatRestsFirstThrowsNothing) {
  ListPositionCtrl& carousel = AddCarousel(5, R"("_alignMiddle": true)");
  carousel.Init();
  Step();

  // Let go where it stands, after a swift drag of nearly two spacings up, the second box below the middle comes to it.
  Drag(Vector2(500, 20), Vector2(500, 480));
  EXPECT_FALSE(carousel.IsDragging());
  UntilStopped();
  EXPECT_EQ(_stops.back(), 4);
  ExpectWholeSteps();

  // A flick of 150 at 1500 a second carries it on past where the finger let go.
  Press(Vector2(500, 150));
  Move(Vector2(500, 300), 0, 6);
  Release();
  UntilStopped();
  // The drag alone is 0.6 of a spacing and would settle on box 0, the one after 4. Ending on box 1
  // shows that the glide added a spacing.
  EXPECT_EQ(_stops.back(), 1);
  ExpectWholeSteps();
}

TEST_F(CarouselTest, AReleaseInAStillFrameGivesNoSpeed) {
  ListPositionCtrl& carousel = AddCarousel(5, R"("_alignMiddle": true)");
  carousel.Init();
  Step();
  Press(Vector2(500, 150));
  // These moves make 110 in all, less than half a spacing, so box 2 stays the nearest and a throw
  // would show as another box.
  for (int y = 170; y <= 260; y += 15) Move(Vector2(500, static_cast<float>(y)));
  // At scale 0 the frame of the release lasts no time, so there is nothing to divide the distance
  // by to get a speed.
  Time::SetScale(0);
  Release();
  Step(2);
  Time::SetScale(1);
  UntilStopped();
  EXPECT_EQ(_stops.back(), 2) << "not thrown";
  ExpectWholeSteps();
}

TEST_F(CarouselTest, ABoxThatLeavesTheMiddleTakesTheScaleOfItsNewPlace) {
  // 0.85 from one spacing out, 1 in the middle.
  ListPositionCtrl& carousel =
      AddCarousel(5, fmt::format(R"("_controlMode": "Function", "_boxScaleCurve": [[0.3, 0.85], [0.5, 1], [0.7, 0.85]],
                                    {})",
                                 kUnitCurve));
  carousel.Init();
  // Five boxes make a length of 1250, of which a spacing is 0.2: on the curve the middle is 0.5,
  // and 0.3 and 0.7 are one spacing away.
  EXPECT_EQ(Find("B2")->GetLocalScale(), Vector2(1, 1));
  EXPECT_EQ(Find("B0")->GetLocalScale(), Vector2(0.85f, 0.85f));
  Step();

  carousel.MoveOneUnitDown();
  Advance(0.1s);
  const float halfWay = Find("B2")->GetLocalScale().x;
  EXPECT_GT(halfWay, 0.85f);
  EXPECT_LT(halfWay, 1);
  UntilStopped();
  EXPECT_EQ(_stops.back(), 1);
  EXPECT_THAT(Find("B2")->GetLocalScale(), IsNear({0.85f, 0.85f}));
  EXPECT_THAT(Find("B1")->GetLocalScale(), IsNear({1, 1}));
  EXPECT_FALSE(carousel.IsMoving());
}

TEST_F(CarouselTest, UnitMovesGoTheShorterWayRoundAndAddUp) {
  ListPositionCtrl& carousel = AddCarousel(5, fmt::format(R"("_controlMode": "Function", {})", kUnitCurve));
  carousel.Init();
  Step();

  // Box 4 lies two spacings below the middle, so all go up by 500, and boxes 0 and 1 wrap: 500 +
  // 500 - 1250 = -250.
  carousel.MoveToListBoxIndex(4);
  EXPECT_TRUE(carousel.IsMoving());
  UntilStopped();
  EXPECT_EQ(_stops.back(), 4);
  EXPECT_THAT(Majors(), Pointwise(FloatNear(1e-2f), {-250, -500, 500, 250, 0}));

  carousel.MoveToListBoxIndex(1);  // two onwards rather than three back
  // Half of the 0.3 s covers half of the 500: two spacings take the same time as one.
  Advance(0.15s);
  EXPECT_NEAR(Find<ListBox>("B4")->GetMajorPosition(), 250, 1);
  UntilStopped();
  EXPECT_EQ(_stops.back(), 1);

  carousel.MoveOneUnitUp();
  Step();
  // Asked while the first move still runs, this one is added to it: from box 1 to box 3.
  carousel.MoveOneUnitUp();
  UntilStopped();
  EXPECT_EQ(_stops.back(), 3);
  EXPECT_THAT(Majors(), Pointwise(FloatNear(1e-2f), {-500, 500, 250, 0, -250}));

  carousel.MoveToListBoxIndex(7);
  ExpectError("listBoxIndex out of range! listBoxIndex[7]");
  Step();
  EXPECT_FALSE(carousel.IsMoving());
}

TEST_F(CarouselTest, TheBoxOppositeTheMiddleOfAnEvenListIsReachedBackwards) {
  ListPositionCtrl& carousel = AddCarousel(4, fmt::format(R"("_controlMode": "Function", {})", kUnitCurve));
  carousel.Init();
  Step();
  // Box 0 is two spacings away in both directions. The tie goes to moving down, so box 2 is below
  // the middle after a few frames.
  carousel.MoveToListBoxIndex(0);
  Step(3);
  EXPECT_LT(Find<ListBox>("B2")->GetMajorPosition(), 0);
  UntilStopped();
  EXPECT_EQ(_stops.back(), 0);
  EXPECT_NEAR(Find<ListBox>("B0")->GetMajorPosition(), 0, 1e-2f);
  EXPECT_NEAR(Find<ListBox>("B3")->GetMajorPosition(), 250, 1e-2f);
}

TEST_F(CarouselTest, ALongFrameMovesItAsATenthOfASecondWould) {
  ListPositionCtrl& carousel =
      AddCarousel(5, R"("_controlMode": "Function", "_boxMovementCurve": [[0, 0], [1, 0.25]])");
  carousel.Init();
  Step();
  carousel.MoveOneUnitDown();
  // A frame of 1/60 s becomes 0.5 s, which would be half the curve and -125; it counts as 0.1 s
  // instead.
  Time::SetScale(30);
  Step();
  // A quarter of 4 spacings, a tenth of the way along.
  EXPECT_NEAR(Find<ListBox>("B2")->GetMajorPosition(), -25, 1e-2f);
}

TEST_F(CarouselTest, TheWheelStepsAHorizontalListTheOtherWay) {
  ListPositionCtrl& carousel = AddCarousel(
      5, fmt::format(R"("_controlMode": "MouseWheel", "_direction": "Horizontal", {})", kUnitCurve), {1000, 300});
  carousel.Init();
  Step();
  EXPECT_THAT(Majors(), Pointwise(FloatNear(1e-3f), {500, 250, 0, -250, -500}));
  // Up takes the right-hand box to the middle.
  carousel.OnScroll(PointerEvent{.wheel = {0, 1}});
  UntilStopped();
  EXPECT_EQ(_stops.back(), 1);
  carousel.OnScroll(PointerEvent{.wheel = {0, -1}});
  UntilStopped();
  carousel.OnScroll(PointerEvent{.wheel = {0, -1}});
  UntilStopped();
  EXPECT_EQ(_stops.back(), 3);
  EXPECT_THAT(Find("B3")->GetLocalPosition(), IsNear({0, 0}));
}

TEST_F(CarouselTest, ALinearListHidesWhatLiesPastItsEndsAndBouncesBackFromThem) {
  using State = ListPositionCtrl::PositionState;
  ListPositionCtrl& carousel =
      AddCarousel(5, fmt::format(R"("_listType": "Linear", "_controlMode": "Function", {})", kUnitCurve));
  carousel.Init();
  Step();

  // Boxes 3 and 4 wrap to 500 and 250, above the first content, where a linear list has nothing to
  // show.
  carousel.MoveOneUnitDown(2);
  UntilStopped();
  EXPECT_EQ(_stops.back(), 0);
  EXPECT_FALSE(Find("B3")->IsActiveSelf());
  EXPECT_FALSE(Find("B4")->IsActiveSelf());
  EXPECT_EQ(carousel.GetPositionState(), State::Middle) << "stopped";

  // Past the first content it goes no more than the threshold, and comes back.
  carousel.MoveOneUnitDown();
  float lowest = 0;
  bool wasTop = false;
  for (int frame = 0; frame < 120; ++frame) {
    Step();
    lowest = std::min(lowest, Find<ListBox>("B0")->GetMajorPosition());
    wasTop = wasTop || carousel.GetPositionState() == State::Top;
  }
  EXPECT_TRUE(wasTop);
  // The threshold is 0.3 of a spacing, 75, with 1 to spare for rounding.
  EXPECT_GT(lowest, -250 * 0.3f - 1);
  EXPECT_NEAR(Find<ListBox>("B0")->GetMajorPosition(), 0, 0.5f);
  EXPECT_EQ(_stops.back(), 0);

  // Back at the other end, the boxes past the last content are hidden instead.
  carousel.MoveOneUnitUp(4);
  UntilStopped();
  EXPECT_EQ(_stops.back(), 4);
  // Hidden boxes have to come back once they hold a content again.
  EXPECT_TRUE(Find("B3")->IsActiveSelf());
  EXPECT_FALSE(Find("B0")->IsActiveSelf());
  EXPECT_FALSE(Find("B1")->IsActiveSelf());
}

TEST_F(CarouselTest, AClickTellsTheContentOfTheBox) {
  ListPositionCtrl& carousel = AddCarousel(3, R"("_onBoxClick": [{ "call": "PickedContent.Pick" }])", {300, 600});
  carousel.Init();
  // If Init added its click handler a second time, each tap would be noted twice.
  carousel.Init();  // once more, as after the boxes changed
  Step();
  Tap("B1");
  Tap("B0");
  EXPECT_THAT(Find<PickedContent>("Carousel")->picked, ElementsAre(1, 0));
}

using KitCarouselTest = CarouselTest;

TEST_F(KitCarouselTest, ACarouselOfTheKitStartsItselfAndADragTurnsItByWholeCards) {
  Add(R"({"name": "Carousel", "from": "MivoCore/Kit/Carousel"})");
  _carousel = Find<ListPositionCtrl>("Carousel");
  _carousel->OnInstanceStopAction.Add(_carousel, [this](Ref<ListBox> box) { _stops.push_back(box->GetListBoxID()); });
  EXPECT_THAT(Majors(), Pointwise(FloatNear(1e-3f), {500, 250, 0, -250, -500}));
  EXPECT_EQ(_carousel->GetCenteredContentID(), 2);

  // The drag is 1.4 spacings, and the release may glide on, so the card it ends on is left open:
  // another than 2.
  Drag(Vector2(700, 250), Vector2(350, 250));
  UntilStopped();
  EXPECT_NE(_stops.back(), 2);
  ExpectWholeSteps();
  // The card that had the middle is one of those around it now.
  EXPECT_THAT(Find("Card2")->GetLocalScale(), IsNear({0.85f, 0.85f}));
  EXPECT_THAT(_carousel->GetCenteredBox()->GetObject().GetLocalScale(), IsNear({1, 1}));
}

}  // namespace
