/*
 * Times a frame of an unchanging UI and a layout pass over the same grid of 100 buttons. Each
 * benchmark constructs its App before it builds the canvas and keeps it for the whole loop. The
 * idle frame reports its allocations as well as its time, while the layout benchmark reports time
 * alone.
 */
#include <benchmark/benchmark.h>

#include "engine/render/draw_list.h"
#include "engine/scene/app.h"
#include "engine/scene/scene_file.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/grid_layout.h"
#include "support/allocations.h"

namespace {

using namespace engine;

/// A masked, scrolling grid of 100 buttons of three images each.
Canvas& MakeWardrobe() {
  SceneObject& root = Instantiate(*ReadObject(R"({"canvas": {}, "children": [
    {"name": "List", "rect": {"anchor": "right-bar", "width": 640}, "image": "#fff", "mask": {},
     "scroll": {"content": "Cells"},
     "children": [{"name": "Cells", "rect": "top-bar", "grid": {"cellSize": [200, 200]},
                   "fit": {"height": "Preferred"}}]}]})",
                                              "wardrobe"));
  const auto cell = ReadObject(R"({"image": "#fff", "button": {}, "children": [
    {"name": "Frame", "rect": "stretch", "image": "#f00"}, {"name": "Hat", "rect": [100, 100], "image": "#00f"}]})",
                               "cell");
  for (int i = 0; i < 100; ++i) Instantiate(*cell, {.parent = root.GetComponentInChildren<GridLayout>()->GetObject()});
  return *root.GetComponent<Canvas>();
}

/// With its shapes listed for drawing. Nothing may be allocated.
void IdleUiFrame(benchmark::State& state) {
  App app({});
  Canvas& canvas = MakeWardrobe();
  DrawList list;
  const auto frame = [&] {
    app.Step();
    list.Begin(Rect::FromMinMax({0, 0}, Screen::GetSize()), Screen::GetSize(), true);
    canvas.Draw(list);
  };
  // These frames come before the count is read, so whatever the first ones allocate stays out of
  // the counter.
  for (int i = 0; i < 3; ++i) frame();
  const size_t before = CountAllocations();
  for ([[maybe_unused]] auto _ : state) frame();
  // A total for the whole run, not a mean: one allocation a frame over 1000 iterations would read
  // 1000.
  state.counters["allocations"] = static_cast<double>(CountAllocations() - before);
}
BENCHMARK(IdleUiFrame);

void LayOutGrid(benchmark::State& state) {
  App app({});
  const Ref<GridLayout> grid = MakeWardrobe().GetComponentInChildren<GridLayout>();
  for ([[maybe_unused]] auto _ : state) {
    // Switches 200 to 150 and back, so the size set always differs from the current one.
    grid->SetCellSize(Vector2(grid->GetCellSize().x == 200 ? 150 : 200));
    Layout::Flush();
  }
}
BENCHMARK(LayOutGrid);

}  // namespace
