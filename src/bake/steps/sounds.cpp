/*
 * Makes a job of each sound in the JSON files, which synthesises it once and writes that WAV to
 * all its paths.
 */
#include "bake/baker.h"
#include "bake/sound/recipe_file.h"
#include "bake/sound/synth.h"

namespace bake {
namespace {

void BakeSounds(Baker& baker) {
  baker.ForEachSource("sounds/", ".json", [&](const std::string& file) {
    for (const Sound& sound : ReadSounds(baker.ReadSource(file), file)) {
      // The job keeps its own copy of the sound, as the loop's list does not outlive this
      // callback.
      baker.AddJob(file + ": " + sound.paths.front(), sound.inputs, [sound](Output& output) {
        const std::string wav = EncodeWav(Synthesise(sound.recipe));
        for (const std::string& path : sound.paths) output.Write("sounds/" + path + ".wav", wav);
      });
    }
  });
}

const Step kStep("sounds", Stage::Compile, &BakeSounds);

}  // namespace
}  // namespace bake
