/*
 * Films each cartoon description under videos/ in a job of its own, whose fingerprint covers the
 * description and the drawings of its actors.
 */
#include "bake/baker.h"
#include "bake/video/cartoon.h"

namespace bake {
namespace {

constexpr std::string_view kEnding = ".json";

void BakeCartoons(Baker& baker) {
  baker.ForEachSource("videos/", kEnding, [&](const std::string& file) {
    const std::string text = baker.ReadSource(file);
    const auto cartoon = engine::FromJson<Cartoon>(text);
    Fingerprint inputs(text);
    std::map<std::string, std::string> sheets;
    for (const Cartoon::Actor& actor : cartoon.actors) {
      // The drawing goes into both the fingerprint and the map, so the job films exactly the text
      // that was fingerprinted.
      inputs.Add(sheets[actor.sheet] = baker.ReadSource("art/" + actor.sheet + ".svg"));
    }
    // "videos/a.json" gives "videos/a.y4m".
    const std::string video = file.substr(0, file.size() - kEnding.size()) + ".y4m";
    baker.AddJob(video, inputs, [=](Output& output) { output.Write(video, FilmCartoon(cartoon, sheets)); });
  });
}

const Step kStep("cartoons", Stage::Compile, &BakeCartoons);

}  // namespace
}  // namespace bake
