/*
 * Times a toy's release and a frame of dragging it, on a floor that holds 700 others. The drop
 * calls the item's end-of-drag handler directly, while the drag goes through the input feed and
 * whole App steps. Both need the App first, then the room, whose last toy is the one they act on.
 */
#include <benchmark/benchmark.h>

#include "engine/input/input.h"
#include "engine/input/input_state.h"
#include "engine/scene/app.h"
#include "engine/scene/content.h"
#include "engine/scene/scene_file.h"
#include "game/level/items/level_item.h"
#include "support/allocations.h"

namespace {

using namespace game;

/// A floor with 700 toys all over it. Gives one more, which hangs in the middle of the view.
LevelItem& MakeCrowdedFloor() {
  // Mounted before anything is instantiated, because the room and the toy both name templates in
  // "from".
  Content::Mount(Content::BesideProgram());
  Instantiate(*ReadObject(R"({"children": [{"from": "Sky/Lighting"},
    {"name": "Camera", "components": {"Camera": {}, "EventSystem": {}, "CShapeRaycaster": {}, "GameCamera": {}}},
    {"name": "Floor", "position": [0, -3.7], "shape": {"box": [36, 3]}, "components": {"LevelFloorArea": {}}}]})",
                          "room"));
  const auto toy =
      ReadObject(R"({"from": "Toys/StarBlock", "components": {"LevelPickUpSoundItemHandler": {}}})", "toy");
  for (int i = 0; i < 700; ++i) {
    Instantiate(*toy).SetPosition({Random::Range(-17.0f, 17.0f), Random::Range(-4.5f, -2.3f)});
  }
  return *Instantiate(*toy).GetComponent<LevelItem>();
}

/// From the release to the start of the fall, let go at this height: in the air, or in the thick of the others.
void DropAmong700Items(benchmark::State& state) {
  App app({});
  LevelItem& item = MakeCrowdedFloor();
  for ([[maybe_unused]] auto _ : state) {
    state.PauseTiming();
    // Undoes the previous iteration's drop before the toy is moved, and the step below runs with
    // the timer stopped, so the timed part is OnEndDrag alone.
    item.DetachFromParentIfExists();
    item.GetObject().SetPosition({Random::Range(-6.0f, 6.0f), static_cast<float>(state.range(0))});
    app.Step();
    state.ResumeTiming();
    item.OnEndDrag({});
  }
}
// The other toys are placed between -4.5 and -2.3, so 2 lets go above them and -3 among them.
BENCHMARK(DropAmong700Items)->Arg(2)->Arg(-3)->Unit(benchmark::kMillisecond);

void DraggedFrameAmong700Items(benchmark::State& state) {
  App app({});
  const LevelItem& item = MakeCrowdedFloor();
  const Vector2 grip = Vector2(Screen::GetSize()) / 2.0f + Vector2(0, 20);
  float aside = 100;
  const auto frame = [&] {
    // The sign flips on each call: -100, then 100, so after the first frame the pointer jumps 200
    // sideways every time.
    Input::Feed().Move(0, grip + Vector2(aside = -aside, 0));
    app.Step();
  };
  Input::Feed().Press(0, grip);
  app.Step();
  for (int i = 0; i < 20; ++i) frame();
  // Without a held toy the loop would time ordinary frames, so the run ends with an error instead.
  if (!item.IsDragging()) return state.SkipWithError("the toy was not picked up");

  const size_t before = CountAllocations();
  for ([[maybe_unused]] auto _ : state) frame();
  state.counters["allocations"] =
      benchmark::Counter(static_cast<double>(CountAllocations() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(DraggedFrameAmong700Items)->Unit(benchmark::kMillisecond);

}  // namespace
