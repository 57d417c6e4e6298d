/*
 * Times both directions of saving a scene of 700 items: capturing it to text, and parsing that
 * text to spawn and fill the items again. BenchmarkItem stands for a typical item and shows the
 * contract: the records it gives out when captured are the ones it reads back. Both benchmarks
 * mount the content and fill the scene through FillScene.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/app.h"
#include "engine/scene/content.h"
#include "game/core/persistence/pd_prefab_reference.h"
#include "game/core/persistence/records/item_records.h"
#include "game/core/persistence/records/transform_pd.h"
#include "game/core/persistence/scene_state.h"

namespace game {
namespace {

constexpr int kItemCount = 700;

/// Saves two records, as most items do.
class BenchmarkItem : public Component, public IHasPersistentData {
  ENGINE_TYPE(BenchmarkItem);

  PersistentData GetPersistentData() override {
    // Built from the inside out: empty data gains the transform first, then the item's own record.
    return PDUtils::AddData(PDUtils::AddData({}, TransformPD::Of(GetObject())), _record);
  }
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override {
    TransformPD::SetFromData(allData, sceneObjects, GetObject());
    // The record has to be there, since the result is unwrapped with no fallback.
    _record = PDUtils::TryGetData<LevelItemPD>(allData).value();
  }

  LevelItemPD _record;
};

REGISTER_COMPONENT(BenchmarkItem, Component);

void FillScene() {
  Content::Mount(Content::BesideProgram());
  // The child carries PDSceneObject too, so 700 items bring 1400 objects with that component.
  Content::AddFile("templates/Item.json", R"({"components": {"PDSceneObject": {}, "PDPrefab": {}, "BenchmarkItem": {}},
    "children": [{"name": "Top", "components": {"PDSceneObject": {}}}]})");
  for (int i = 0; i < kItemCount; ++i)
    PDPrefabReference::FromPath("Item").Spawn(Random::Range(0.0f, 30.0f) * Vector2(1));
}

void BuildSaveText(benchmark::State& state) {
  App app({});
  FillScene();
  for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(SceneState::Capture().ToText());
}
BENCHMARK(BuildSaveText)->Unit(benchmark::kMillisecond);

/// The worst case: every item was made during play, and has to be spawned again.
void RestoreSave(benchmark::State& state) {
  App app({});
  FillScene();
  // Captured once, before the loop destroys the items it describes; every iteration restores from
  // this same text.
  const std::string text = SceneState::Capture().ToText();
  for ([[maybe_unused]] auto _ : state) {
    state.PauseTiming();
    for (const Ref<SceneObject>& root : Scenes::GetActive().GetRoots()) root->Destroy();
    app.Step();
    state.ResumeTiming();

    const SceneSave save = SceneSave::Parse(text);
    // A fresh map each time, as the objects of the last round are gone. Respawn gets it before any
    // records are applied, and ApplyRecords and Refresh then work from the same map.
    SceneObjectMap sceneObjects;
    SceneState::Respawn(save, sceneObjects);
    for (const auto& [guid, records] : save.sceneObjects) SceneState::ApplyRecords(guid, records, sceneObjects, "");
    SceneState::Refresh(sceneObjects);
  }
}
BENCHMARK(RestoreSave)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
