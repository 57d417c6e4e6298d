/*
 * Presses, drags and releases on a small scene and compares the events that the probes heard with
 * the expected text. Cup has a collider and handles events itself, while List has none and hears
 * only what climbs up from its children Row and Button. Reading the heard text also empties it, so
 * each comparison covers what came since the last one. Positions are in pixels on the screen,
 * while the objects are placed in world units.
 */
#include "engine/input/event_system.h"

#include "engine/input/input.h"
#include "engine/input/input_state.h"
#include "support/app_test.h"
#include "support/pointer_probe.h"

namespace {

// Handles clicks and nothing else, so a press and a release on its object pass to an ancestor.
class ClickOnlyProbe : public Component, public IPointerClickHandler {
  ENGINE_TYPE(ClickOnlyProbe);

 public:
  void OnPointerClick(const PointerEvent&) override { PointerProbe::Note(*this, "click"); }
};
REGISTER_COMPONENT(ClickOnlyProbe, Component);

/// Hands the drag that begins on it to a new object, as a list hands out what is pulled from it.
class DragOutProbe : public Component, public IBeginDragHandler {
  ENGINE_TYPE(DragOutProbe);

 public:
  void OnBeginDrag(const PointerEvent& event) override {
    SceneObject& pulled = Instantiate(Templates::Require("Tests/Pulled"));
    pulled.GetComponent<PointerProbe>()->OnBeginDrag(event);
  }
};
REGISTER_COMPONENT(DragOutProbe, Component);

// Returns prepared hits wherever the pointer is and counts how often it was asked.
class ListedHits : public Raycaster {
  ENGINE_TYPE(ListedHits);

 public:
  void Raycast(const PointerEvent&, std::vector<RaycastHit>& found) override {
    ++calls;
    found.insert(found.end(), hits.begin(), hits.end());
  }

  std::vector<RaycastHit> hits;
  int calls = 0;
};
REGISTER_COMPONENT(ListedHits, Raycaster);

class EventSystemTest : public AppTest {
 protected:
  void OnLaunched() override {
    Spawn(R"({"name": "Camera", "components": {"Camera": {}, "ColliderRaycaster": {}, "EventSystem": {}}})");
    Spawn(R"({"name": "Cup", "position": [-3, 0], "components": {"BoxCollider": {}, "PointerProbe": {}}})");
    Spawn(R"({"name": "List", "position": [3, 0], "components": {"PointerProbe": {}}, "children": [
      {"name": "Row", "components": {"BoxCollider": {}}},
      {"name": "Button", "position": [0, 2], "components": {"BoxCollider": {}, "ClickOnlyProbe": {}}}]})");
  }

  static Vector2 Beside(const Target& target, float pixels) { return target.Locate() + Vector2(pixels, 0); }
  static std::string Heard() { return PointerProbe::Take(); }
};

TEST_F(EventSystemTest, AWobbleBelowTheThresholdIsStillATap) {
  Press("Cup");
  Move(Beside("Cup", 9));
  Release();
  EXPECT_EQ(Heard(), "Cup:down Cup:up Cup:click");
  EXPECT_FALSE(Find<PointerProbe>("Cup")->last.dragging);
}

TEST_F(EventSystemTest, ADragThatEndsOnItsObjectClicksBeforeItEnds) {
  Drag("Cup", Beside("Cup", 20));
  // The release sends up first, then the click, as the pointer is still on the object, and the end
  // of the drag last. That final event still says that it was dragging.
  EXPECT_EQ(Heard(), "Cup:down Cup:begin Cup:drag Cup:up Cup:click Cup:end");
  const PointerEvent& event = Find<PointerProbe>("Cup")->last;
  EXPECT_TRUE(event.dragging);
  EXPECT_THAT(event.position - event.pressPosition, IsNear({20, 0}));
}

TEST_F(EventSystemTest, ADragBeginsWithTheWholeWayFromThePressAndCanBeHandedToANewObject) {
  AddTemplate("Tests/Pulled", R"({"name": "Pulled", "components": {"PointerProbe": {}}})");
  Find("Cup")->AddComponent<DragOutProbe>();
  const Vector2 cup = Target("Cup").Locate();
  Press("Cup");
  // Six pixels are too few to begin. The drag starts with the next move and reports the whole (24,
  // 10) since the press, not just the latest step.
  Move(Beside("Cup", 6));
  Move(cup + Vector2(24, 10));
  EXPECT_THAT(Find<PointerProbe>("Pulled")->last.delta, IsNear({24, 10}));
  // After the beginning the delta covers one step again: from 24 to 30 is 6. The events still go
  // to Cup, as the new object got no more than the call made by hand.
  Move(cup + Vector2(30, 10));
  EXPECT_THAT(Find<PointerProbe>("Cup")->last.delta, IsNear({6, 0}));
  Release();
  EXPECT_EQ(Heard(), "Cup:down Cup:begin Pulled:begin Cup:drag Cup:up Cup:click Cup:end");
}

TEST_F(EventSystemTest, ADragStaysWithItsObjectAndClicksNothingElsewhere) {
  Drag("Cup", "Row");
  EXPECT_EQ(Heard(), "Cup:down Cup:begin Cup:drag Cup:up Cup:end");
  // The hit object follows the pointer, while the pressed one stays the same for the whole
  // gesture.
  EXPECT_EQ(Find<PointerProbe>("Cup")->last.hitObject, Find("Row"));
  EXPECT_EQ(Find<PointerProbe>("Cup")->last.pressedObject, Find("Cup"));
}

TEST_F(EventSystemTest, EachEventGoesToTheNearestEnabledHandlerOfItsKind) {
  Tap("Row");
  EXPECT_EQ(Heard(), "List:down List:up List:click");
  // The click stays with Button while down and up climb to List. Once the click handler is
  // disabled, the click climbs as well.
  Tap("Button");
  EXPECT_EQ(Heard(), "List:down List:up Button:click");
  Find<ClickOnlyProbe>("Button")->SetEnabled(false);
  Tap("Button");
  EXPECT_EQ(Heard(), "List:down List:up List:click");
}

TEST_F(EventSystemTest, AnAncestorsDragTakesTheClickAway) {
  // The pointer is let go near Button, but the drag went to List. The click is lost because
  // another object than the clicked one took the drag; Cup kept its click because it did both.
  Drag("Button", Beside("Button", 20));
  EXPECT_EQ(Heard(), "List:down List:begin List:drag List:up List:end");
}

TEST_F(EventSystemTest, TwoFingersDragTwoObjects) {
  Press("Cup", 0);
  Press("Row", 1);
  // The fingers take turns, so each pointer needs its own pressed and dragged object. Both let go
  // away from where they pressed, and so neither clicks.
  Move({10, 10}, 1);
  Move({20, 20}, 0);
  Release(0);
  Release(1);
  EXPECT_EQ(Heard(), "Cup:down List:down List:begin List:drag Cup:begin Cup:drag Cup:up Cup:end List:up List:end");
  EXPECT_EQ(Find<PointerProbe>("List")->last.pointerId, 1);
}

TEST_F(EventSystemTest, ACanceledPointerLetsGoWithoutAClick) {
  Press("Cup");
  Move(Beside("Cup", 20));
  // Canceling sends up and end at once, with no click though the pointer is still by Cup. The
  // release after it finds nothing left to end.
  Input::Feed().CancelPointers();
  Step();
  Release();
  EXPECT_EQ(Heard(), "Cup:down Cup:begin Cup:drag Cup:up Cup:end");
}

TEST_F(EventSystemTest, AnObjectMayDieUnderTheFinger) {
  // The object dies within its own down event, so the rest of the drag has no receiver and must
  // not fail.
  Find<PointerProbe>("Cup")->OnDownAction.Add(TheRun(), [] { Find("Cup")->Destroy(); });
  Drag("Cup", "Row");
  EXPECT_EQ(Heard(), "Cup:down");
}

TEST_F(EventSystemTest, AHandlerThatThrowsCostsTheOthersNothing) {
  // With two probes on one object each event is heard twice. The exception from one action is
  // logged, and neither the other probe nor the later events are lost.
  Find("Cup")->AddComponent<PointerProbe>();
  Find<PointerProbe>("Cup")->OnDownAction.Add(TheRun(), [] { throw std::runtime_error("spilt"); });
  Tap("Cup");
  EXPECT_EQ(Heard(), "Cup:down Cup:down Cup:up Cup:up Cup:click Cup:click");
  ExpectError("spilt");
}

TEST_F(EventSystemTest, WhileDisabledItSendsNothingAndAfterwardsEndsWhatItMissed) {
  const Ref<EventSystem> system = EventSystem::Current();
  Press("Cup");
  system->SetEnabled(false);
  Release();
  Press("Row");
  EXPECT_EQ(Heard(), "Cup:down");
  // The press on Cup is now ended with an up, but without a click. The press on Row began unseen,
  // so moving and releasing it sends nothing.
  system->SetEnabled(true);
  Move(Beside("Row", 20));
  Release();
  EXPECT_EQ(Heard(), "Cup:up");
}

TEST_F(EventSystemTest, TheWheelScrollsWhatIsUnderTheMouse) {
  // No press is needed, as the wheel goes by the mouse's position. Button does not handle it, so
  // it climbs to List.
  Input::Feed().Move(kMousePointerId, Target("Button").Locate());
  Input::Feed().TurnWheel({0, -1});
  Step(2);
  EXPECT_EQ(Heard(), "List:scroll");
  EXPECT_EQ(Find<PointerProbe>("List")->last.wheel.y, -1);
}

TEST_F(EventSystemTest, RaycastersRunOnlyFromThePressToTheRelease) {
  auto& raycaster = Find("Camera")->AddComponent<ListedHits>();
  Step(3);
  Press("Cup");
  Step(2);
  Release();
  Step(3);
  // One call for the press, two for the frames it is held and one for the release; the idle frames
  // before and after add none.
  EXPECT_EQ(raycaster.calls, 4);
}

TEST_F(EventSystemTest, HitsRankByOverlayLayerOrderDepthDistanceAndIndex) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // Each hit wins over the next by one criterion, and often the loser is better in a lesser one:
  // layer 1 beats layer 0 despite the lowest order. Greater layers, orders and depths come first,
  // but smaller distances and indices.
  std::vector<RaycastHit> frontFirst = {{.isOverlay = true},          {.sortingLayer = 1, .sortingOrder = -kMost},
                                        {.sortingOrder = kMost},      {.sortingOrder = 1, .depth = -1},
                                        {.depth = 1, .distance = 9},  {.distance = 1, .index = 9},
                                        {.distance = 2, .index = -5}, {.distance = 2, .index = 0}};
  for (RaycastHit& hit : frontFirst) hit.object = SceneObject::Create("Hit");
  // Handed over in reverse, so a result that was not sorted cannot pass.
  Find("Camera")->AddComponent<ListedHits>().hits.assign(frontFirst.rbegin(), frontFirst.rend());

  const std::vector<RaycastHit> hits = EventSystem::RaycastAll({});
  EXPECT_TRUE(std::ranges::equal(hits, frontFirst, {}, &RaycastHit::object, &RaycastHit::object));
}

}  // namespace
