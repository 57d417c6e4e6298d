/*
 * Three measurements of the engine's core: a frame in which nothing happens, following a
 * reference, and cloning a small tree made from templates. Each builds an App of its own before it
 * creates any object, and all of them use the same small component.
 */
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/scene/app.h"
#include "engine/scene/content.h"
#include "support/allocations.h"

namespace {

using namespace engine;

class BenchPart : public Component {
  ENGINE_TYPE(BenchPart);

 public:
  Ref<SceneObject> target;
  float speed = 1;
  std::string label;
};

REGISTER_COMPONENT(BenchPart, Component, target, speed, label);

/// The time must not grow with the number of components, and nothing may be allocated.
void IdleFrame(benchmark::State& state) {
  App app({});
  for (int i = 0; i < state.range(0); ++i) SceneObject::Create("Thing").AddComponent<BenchPart>();
  // What the first frames alone have to do stays out of both the time and the count.
  app.Step();
  app.Step();
  const size_t before = CountAllocations();
  for ([[maybe_unused]] auto _ : state) app.Step();
  state.counters["allocations"] = static_cast<double>(CountAllocations() - before);
}
BENCHMARK(IdleFrame)->Arg(0)->Arg(10'000);

void FollowRef(benchmark::State& state) {
  App app({});
  Ref<BenchPart> ref = SceneObject::Create("Thing").AddComponent<BenchPart>();
  for ([[maybe_unused]] auto _ : state) {
    // Keeps the compiler from reusing an earlier lookup, so that each iteration follows the
    // reference anew.
    benchmark::DoNotOptimize(ref);
    benchmark::DoNotOptimize(ref->speed);
  }
}
BENCHMARK(FollowRef);

/// Includes destroying the clone again.
void CloneFiveObjects(benchmark::State& state) {
  App app({});
  Content::AddFile("templates/Part.json", R"({"components": {"BenchPart": {"target": ".", "label": "a part"}}})");
  // Five objects in all: the whole, its three children and the one below the third.
  Content::AddFile("templates/Whole.json", R"({"from": "Part", "children": [
    {"from": "Part"}, {"from": "Part"}, {"from": "Part", "children": [{"from": "Part"}]}]})");
  const SceneObject& original = Templates::Require("Whole");
  for ([[maybe_unused]] auto _ : state) {
    Instantiate(original).Destroy();
    app.Step();
  }
}
BENCHMARK(CloneFiveObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
