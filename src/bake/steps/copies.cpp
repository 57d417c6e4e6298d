#include "bake/baker.h"
#include "engine/core/json.h"

namespace bake {
namespace {

/// Everything but art and sound recipes is loaded as it is written. What a content server offers is baked apart.
void CopySources(Baker& baker) {
  baker.ForEachSource({}, {}, [&](const std::string& path) {
    if (path.starts_with("art/") || path.starts_with("sounds/") || path.starts_with("remote/")) return;
    if (path.starts_with("media/") && path.ends_with(".svg")) return;
    std::string text = baker.ReadSource(path);
    if (path.ends_with(".json")) engine::ParseJsonFile(text, path);
    baker.Write(path, std::move(text));
  });
}

const Step kStep("copies", Stage::Compile, &CopySources);

}  // namespace
}  // namespace bake
