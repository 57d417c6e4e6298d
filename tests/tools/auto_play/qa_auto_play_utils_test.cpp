/*
 * Checks the bot's helpers for clicking, waiting, dragging and choosing against real objects in a
 * playground. PointerProbe records the events that reach an object, and the clock is advanced by
 * small steps to see what happens between them. Take empties the record, so each expectation
 * covers just the time since the one before.
 */
#include "tools/auto_play/qa_auto_play_utils.h"

#include "engine/render/camera.h"
#include "game/core/camera/camera_getter.h"
#include "game/core/interaction/drag_drop_item_base.h"
#include "game/core/playground_test.h"
#include "support/pointer_probe.h"
#include "tools/auto_play/qa_auto_play_level.h"

namespace tools {
namespace {

using namespace QAAutoPlayUtils;
using testing_support::PointerProbe;

class QAAutoPlayUtilsTest : public PlaygroundTest {
 protected:
  // Pointer events carry screen positions, while the tests place objects in the world.
  static Vector2 OnScreen(Vector2 world) { return CameraGetter::GetMainCamera()->WorldToScreen(world); }

  // The shape is pasted into the JSON as it is, so it must be JSON itself. The doubled braces are
  // fmt's way to write single ones.
  SceneObject& SpawnProbe(std::string_view name, Vector2 position, std::string_view shape = R"({"box": [1, 1]})") {
    SceneObject& object =
        Spawn(fmt::format(R"({{"name": "{}", "shape": {}, "components": {{"PointerProbe": {{}}}}}})", name, shape));
    object.SetPosition(position);
    return object;
  }

  /// Runs a routine of the bot's on the object, as the bot does.
  RoutineHandle Start(Routine routine) { return Routines::Start(TheRun(), std::move(routine)); }
};

TEST_F(QAAutoPlayUtilsTest, AClickPressesAtTheObjectsOriginAndLetsGoATenthOfASecondLater) {
  // Wherever the shape lies around it, and however big it is, the click is at the object's own position.
  struct Case {
    std::string_view shape;
    Vector2 position;
  };
  // The second box reaches from -4 to 2 across and from 0 to 3 upwards, with its middle at (-1,
  // 1.5). A click at the middle would therefore be told apart from one at the origin, (-3, 0.5).
  const Case cases[] = {{R"({"box": [0.2, 0.2]})", {1, 1}}, {R"({"box": [6, 3], "offset": [2, 1]})", {-3, 0.5f}}};
  for (const auto& [shape, position] : cases) {
    SceneObject& object = SpawnProbe("Probe", position, shape);
    ClickOnObject(object);
    EXPECT_EQ(PointerProbe::Take(), "Probe:down");
    // This refers to the probe's latest event, which the release will overwrite, so the press must
    // be checked before time moves on.
    const PointerEvent& down = object.GetComponent<PointerProbe>()->last;
    EXPECT_EQ(down.pointerId, 100);
    EXPECT_THAT(down.position, IsNear(OnScreen(position)));
    EXPECT_THAT(GetEventData(position.x, position.y).position, IsNear(OnScreen(position)));

    // Nothing may come at 0.05 seconds, and the release must have come by 0.15.
    Advance(0.05s);
    EXPECT_EQ(PointerProbe::Take(), "");
    Advance(0.1s);
    EXPECT_EQ(PointerProbe::Take(), "Probe:up Probe:click");
    EXPECT_EQ(object.GetComponent<PointerProbe>()->last.pointerId, 100);
    // The next case uses the same name, so the old probe has to be gone first.
    object.Destroy();
    Step();
  }
  // A missing object is accepted; the test only asks that the call returns normally.
  ClickOnObject(nullptr);
}

TEST_F(QAAutoPlayUtilsTest, AClickBehindAPopupWaitsUntilThePopupIsGone) {
  SpawnProbe("Probe", {1, 1});
  // The cover stretches over the whole canvas and has a button, so it takes the pointer before the
  // probe behind it can.
  SceneObject& popup = Spawn(R"({"name": "Popup", "canvas": {}, "children": [
      {"name": "Cover", "rect": "stretch", "image": "#0008", "button": {}}]})");
  Step();
  const RoutineHandle click = Start(ClickOnObjectWhenPossible(Find("Probe")));
  Advance(1s);
  EXPECT_EQ(PointerProbe::Take(), "");

  popup.SetActive(false);
  // Long enough for the wait to notice the change and for the tenth of a second between press and
  // release.
  Advance(0.2s);
  EXPECT_EQ(PointerProbe::Take(), "Probe:down Probe:up Probe:click");
  EXPECT_FALSE(click.IsRunning());
}

TEST_F(QAAutoPlayUtilsTest, WhatIsHiddenOrShrunkIsWaitedForAndWhatIsGoneIsNot) {
  SceneObject& probe = SpawnProbe("Probe", {1, 1});
  // Shrinking the width alone is enough to keep the routine waiting, though the height is
  // unchanged.
  probe.SetLocalScale({0.05f, 1});
  const RoutineHandle wait = Start(WaitForPointerInteraction(probe));
  Advance(0.5s);
  EXPECT_TRUE(wait.IsRunning());
  probe.SetLocalScale(1);
  Step(2);
  EXPECT_FALSE(wait.IsRunning());

  probe.SetActive(false);
  const RoutineHandle gone = Start(WaitForPointerInteraction(probe));
  Advance(0.5s);
  EXPECT_TRUE(gone.IsRunning());
  // Destroying the object ends the wait, which would otherwise never finish. The empty record at
  // the end shows that waiting sends no events of its own.
  probe.Destroy();
  Step(2);
  EXPECT_FALSE(gone.IsRunning());
  EXPECT_EQ(PointerProbe::Take(), "");
}

TEST_F(QAAutoPlayUtilsTest, ADragCarriesTheObjectThereWithTheBotsPointer) {
  SceneObject& box = Spawn(R"({"name": "Box", "shape": {"box": [1, 1]},
      "components": {"DragDropItemBase": {}, "PointerProbe": {}}})");
  // The depth of 1 is there to show that the drag sets it to 0.
  box.SetPosition3D({-2, 0, 1});
  Step();
  bool isDone = false;
  // The press arrives within the call itself, and by then the item may no longer change its own
  // position.
  DragObjectTo(box, {3, 1}, [&] { isDone = true; });
  EXPECT_EQ(PointerProbe::Take(), "Box:down");
  EXPECT_FALSE(box.GetComponent<DragDropItemBase>()->allowChangePosition);

  // The drag has begun by 0.15 seconds, is still under way at 0.45 and is over by 0.75.
  Advance(0.15s);
  EXPECT_EQ(PointerProbe::Take(), "Box:begin");
  EXPECT_TRUE(box.GetComponent<DragDropItemBase>()->IsDragging());
  EXPECT_EQ(box.GetPosition3D().z, 0);
  Advance(0.3s);
  EXPECT_FALSE(isDone);

  Advance(0.3s);
  EXPECT_TRUE(isDone);
  // No "drag" stands between "begin" and "up": the probe is not told of the movement, only of its
  // end.
  EXPECT_EQ(PointerProbe::Take(), "Box:up Box:end");
  EXPECT_THAT(box.GetPosition(), IsNear({3, 1}));
  const PointerEvent& release = box.GetComponent<PointerProbe>()->last;
  EXPECT_EQ(release.pointerId, 100);
  EXPECT_THAT(release.position, IsNear(OnScreen({3, 1})));
  EXPECT_FALSE(box.GetComponent<DragDropItemBase>()->IsDragging());
}

TEST_F(QAAutoPlayUtilsTest, OnlyWhatCanBeDraggedIsDragged) {
  SceneObject& probe = SpawnProbe("Probe", {1, 1});
  bool isDone = false;
  // Without a DragDropItemBase the call reports one error and stops there: no press, no movement
  // and no callback.
  DragObjectTo(probe, {3, 1}, [&] { isDone = true; });
  EXPECT_EQ(ExpectError("Probe: No DragDropItemBase found!"), 1);
  Advance(1s);
  EXPECT_FALSE(isDone);
  EXPECT_EQ(PointerProbe::Take(), "");
  EXPECT_THAT(probe.GetPosition(), IsNear({1, 1}));
}

TEST_F(QAAutoPlayUtilsTest, ThoseInViewAreSortedNearestFirst) {
  std::vector<Ref<PointerProbe>> probes;
  // The distances from the origin are 6, 60, 1 and 3. "Out" lies beyond the camera's view and is
  // left out, and "Middle" sits at -3 so that sorting by coordinate instead of distance would
  // fail.
  for (const auto& [name, position] : {std::pair{"Far", Vector2(6, 0)},
                                       {"Out", Vector2(60, 0)},
                                       {"Near", Vector2(1, 0)},
                                       {"Middle", Vector2(-3, 0)}}) {
    probes.push_back(SpawnProbe(name, position).GetComponent<PointerProbe>());
  }
  std::vector<std::string> names;
  for (const Ref<PointerProbe>& probe : QAAutoPlayLevel::GetItemsInCameraBoundsAndSortedByDistance(probes, {0, 0})) {
    names.push_back(probe->GetObject().GetName());
  }
  EXPECT_THAT(names, testing::ElementsAre("Near", "Middle", "Far"));

  // An empty list gives an empty reference, so callers have to check the result.
  EXPECT_FALSE(GetRandomItem(std::vector<Ref<PointerProbe>>{}));
  EXPECT_TRUE(GetRandomItem(probes));
}

}  // namespace
}  // namespace tools
