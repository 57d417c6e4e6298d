/*
 * Times touch handling and shape tests against 700 overlapping shapes. Two benchmarks feed pointer
 * input and step the App, and the third tests the geometry directly without a frame. All three run
 * through Measure, which warms up, times the loop and reports the mean allocations per round.
 */
#include <benchmark/benchmark.h>

#include "engine/input/input.h"
#include "engine/input/input_state.h"
#include "engine/scene/app.h"
#include "engine/scene/scene_file.h"
#include "game/core/shapes/c_shape.h"
#include "support/allocations.h"

namespace {

using namespace game;

/// 700 draggable things in rows, one of them in the middle of the screen.
void MakeCrowdedRoom() {
  Instantiate(*ReadObject(
      R"({"components": {"Camera": {}, "EventSystem": {}, "CShapeRaycaster": {}, "GameCamera": {}}})", "camera"));
  const auto item = ReadObject(R"({"group": 1, "components": {"DragDropItemBase": {}}, "shape": {"polygon":
    [[-0.5, -0.2], [-0.2, -0.5], [0.2, -0.5], [0.5, -0.2], [0.5, 0.2], [0.2, 0.5], [-0.2, 0.5], [-0.5, 0.2]]}})",
                               "item");
  // Ten rows of 70, 0.6 apart, while each shape is 1 across, so neighbours overlap. Item 385 has
  // column 35 and row 5, which puts it exactly at the origin.
  for (int i = 0; i < 700; ++i) Instantiate(*item).SetPosition(Vector2(i % 70 - 35, i / 70 - 5) * 0.6f);
}

/// After a few rounds to warm up.
template <class Round>
void Measure(benchmark::State& state, Round round) {
  for (int i = 0; i < 3; ++i) round();
  const size_t before = CountAllocations();
  for ([[maybe_unused]] auto _ : state) round();
  state.counters["allocations"] =
      benchmark::Counter(static_cast<double>(CountAllocations() - before), benchmark::Counter::kAvgIterations);
}

void DraggedFrameAmong700(benchmark::State& state) {
  App app({});
  MakeCrowdedRoom();
  const Vector2 middle = Vector2(Screen::GetSize()) / 2.0f;
  // Pressed once and not released, so every round's move continues the same touch.
  Input::Feed().Press(0, middle);
  float aside = 100;
  Measure(state, [&] {
    Input::Feed().Move(0, middle + Vector2(aside = -aside, 0));
    app.Step();
  });
}
BENCHMARK(DraggedFrameAmong700);

/// Two frames, each with a test of every shape.
void TapAmong700(benchmark::State& state) {
  App app({});
  MakeCrowdedRoom();
  const Vector2 middle = Vector2(Screen::GetSize()) / 2.0f;
  Measure(state, [&] {
    Input::Feed().Press(0, middle);
    app.Step();
    // Released in a step of its own, so that the press and the release are handled in separate
    // frames, and the next round starts with the pointer up.
    Input::Feed().Release(0, middle);
    app.Step();
  });
}
BENCHMARK(TapAmong700);

/// The geometry of a drop.
void OneShapeAgainst700(benchmark::State& state) {
  App app({});
  MakeCrowdedRoom();
  const CShapeModel dropped = CShapeModel::MakeCircle(0.5f);
  Measure(state, [&] {
    for (const Ref<CShape>& shape : *CShape::List) {
      // No App step runs in this benchmark, so each shape is brought up to date here before its
      // model is read.
      shape->UpdateTransformDataIfNeeded();
      // Keeps the compiler from dropping a test whose result is not used.
      benchmark::DoNotOptimize(dropped.IsTouching(shape->cShapeModel));
    }
  });
}
BENCHMARK(OneShapeAgainst700);

}  // namespace
