#include "bake/baker.h"
#include "framework/sound/audio_configs.h"

namespace bake {
namespace {

using namespace mivo;

struct ClipTableFile {
  std::string type = "AudioClipPaths";
  std::vector<AudioClipPaths::AudioClipPath> paths;

  ENGINE_RECORD(ClipTableFile, type, paths);
};

/// The game plays a clip by the last name of its path, so no two may share one.
void ListClipNames(Baker& baker) {
  ClipTableFile table;
  std::map<std::string, std::string> pathsByName;
  for (const std::string& path : AudioClip::ListAssets("")) {
    const std::string name = path.substr(path.rfind('/') + 1);
    const auto [first, isNew] = pathsByName.emplace(name, path);
    if (!isNew) throw DataError(fmt::format("the sounds \"{}\" and \"{}\" have the same name", first->second, path));
    table.paths.push_back({name, path});
  }
  if (!baker.ListSources("sounds/").empty())
    baker.Write(fmt::format("data/{}.json", AudioClipPaths::kBakedPath), ToJson(table));
}

const Step kStep("clip names", Stage::Index, &ListClipNames);

}  // namespace
}  // namespace bake
