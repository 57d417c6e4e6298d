/*
 * Measures what a frame costs with 35 animated skeletons in the scene. The rig is built as JSON
 * text, registered as content and loaded back by name. All this setup comes before the benchmark's
 * loop, so only the frames are timed.
 */
#include <benchmark/benchmark.h>

#include "engine/core/strings.h"
#include "engine/engine.h"
#include "engine/scene/app.h"
#include "engine/scene/content.h"
#include "engine/skeleton/skeleton_renderer.h"

namespace engine {
namespace {

constexpr int kSkeletons = 35;
constexpr int kBones = 30;

/// Busier than an avatar: every bone has a slot, turns by keys and by a wave, and moves.
std::string MakeRig() {
  std::vector<std::string> bones, slots, pose, waves;
  for (int i = 0; i < kBones; ++i) {
    // The bones form a binary tree rooted at B0: B5 and B6 both hang from B2. The text ends with a
    // comma because "at" follows it in the same object.
    const std::string parent = i > 0 ? fmt::format(R"("parent": "B{}", )", (i - 1) / 2) : "";
    bones.push_back(fmt::format(R"("B{}": {{{}"at": [{}, {}]}})", i, parent, i * 3, i * 10));
    slots.push_back(fmt::format(R"("S{0}": "B{0}")", i));
    pose.push_back(fmt::format(R"("B{}": {{"rotate": {}, "y": 4}})", i, i + 5));
    waves.push_back(fmt::format(R"("B{}.rotate": 3)", i));
  }
  return fmt::format(R"({{"bones": {{{}}}, "slots": {{{}}}, "poses": {{"bent": {{{}}}}}, "animations": {{
      "Dance": {{"keys": [[0.5, "bent"], [1, "rest"], [1.5, "bent"], [2, "rest"]], "waves": {{{}}}}}}}}})",
                     Join(bones, ","), Join(slots, ","), Join(pose, ","), Join(waves, ","));
}

void StepAndPoseSkeletons(benchmark::State& state) {
  App app({});
  Content::AddFile("rigs/Dancer.json", MakeRig());
  for (int i = 0; i < kSkeletons; ++i) {
    auto& skeleton = SceneObject::Create("Dancer").AddComponent<SkeletonRenderer>();
    skeleton.SetRig(Resources::LoadOrThrow<Rig>("Dancer"));
    // Start times spread over the first second keep the skeletons out of step. Without the cast,
    // the integer division would give 0 for each.
    skeleton.SetAnimation(0, "Dance", true)->SetTrackTime(static_cast<float>(i) / kSkeletons);
  }
  for (auto _ : state) app.Step();
}
BENCHMARK(StepAndPoseSkeletons)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
