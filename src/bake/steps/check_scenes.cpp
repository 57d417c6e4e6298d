/*
 * Loads every JSON source under data/, templates/ and scenes/ and drops the results, so that
 * content which cannot be read fails in the bake. It writes nothing.
 */
#include "bake/baker.h"
#include "bake/files.h"
#include "engine/engine.h"
#include "engine/scene/scene_file.h"

namespace bake {
namespace {

using namespace engine;

void CheckSceneOrder() {
  for (const std::string& name : Scenes::GetOrder()) {
    if (!Scenes::Exists(name)) throw DataError(fmt::format("there is no scene \"{}\"", name));
  }
}

/// Loading is the check: the engine's readers are strict, and follow every reference.
void CheckScenes(Baker& baker) {
  baker.ForEachSource("data/", ".json", [](const auto& path) { Resources::LoadOrThrow<DataAsset>(ContentName(path)); });
  baker.ForEachSource("templates/", ".json", [](const auto& path) { Templates::Require(ContentName(path)); });
  baker.ForEachSource("scenes/", ".json", [](const auto& path) { ReadSceneFile(ContentName(path)); });
  // The source only decides whether this check runs; the names come from Scenes::GetOrder(), not
  // from the path.
  baker.ForEachSource("scene-order.json", {}, [](const auto&) { CheckSceneOrder(); });
}

const Step kStep("check scenes", Stage::Check, &CheckScenes);

}  // namespace
}  // namespace bake
