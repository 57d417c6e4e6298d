/*
 * Turns a JSON file of recipes into Sounds, checking each value against its range. ReadSounds
 * starts each entry from one default voice, and ReadRecipe first applies the entry that "like"
 * names, then the entry's own settings over it. ReadSetting deals with what concerns the whole
 * clip and passes other names on to every voice. The JSON of each entry used is added to the
 * sound's fingerprint, so a change in a model also changes the sounds that are like it.
 */
#include "bake/sound/recipe_file.h"

#include <algorithm>

#include "bake/files.h"
#include "bake/sound/score.h"
#include "engine/core/codecs.h"
#include "engine/core/strings.h"

namespace bake {
namespace {

using engine::DataReader;

constexpr int kLongestChain = 16;

// A setting that is one number within limits, both of them allowed. A plain float of Voice needs
// only a row in the table below to become a setting.
struct NumberSetting {
  std::string_view name;
  float Voice::* member;
  float min;
  float max;
};

constexpr NumberSetting kNumberSettings[] = {
    {"step", &Voice::step, 0.001f, 60},        {"start", &Voice::start, 0, 180},
    {"transpose", &Voice::transpose, -60, 60}, {"gain", &Voice::gain, 0, 100},
    {"attack", &Voice::attack, 0, 60},         {"decay", &Voice::decay, 0, 60},
    {"release", &Voice::release, 0, 60},       {"slide", &Voice::slide, -60, 60},
    {"scatter", &Voice::scatter, 0, 60},       {"noise", &Voice::noise, 0, 1},
    {"lowpass", &Voice::lowpass, 0, 16000},    {"highpass", &Voice::highpass, 0, 16000},
    {"sweep", &Voice::sweep, -96, 96},
};

float ReadNumber(const DataReader& data, float min, float max) {
  const auto number = data.As<float>();
  if (number < min || number > max) data.Fail(fmt::format("expected a number from {} to {}", min, max));
  return number;
}

Wave ReadWave(const DataReader& data) {
  const std::optional<Wave> wave = engine::ParseEnum<Wave>(data.AsText(), /*ignoreCase=*/true);
  if (!wave) data.Fail(fmt::format("the waves are {}", engine::ToLower(EnumDeclaration(Wave{}))));
  return *wave;
}

/// A text, or a list of them for a long tune.
std::string ReadNotes(const DataReader& data) {
  // A list is joined with spaces: ["C4 E4", "G4"] reads as "C4 E4 G4".
  const std::string notes = data.IsList() ? engine::Join(data.As<std::vector<std::string>>(), " ") : data.AsText();
  try {
    // Parsed only as a check, so that a wrong note is reported at its place in the file. The
    // recipe keeps the text, and the synthesiser parses it again.
    ParseScore(notes);
  } catch (const std::runtime_error& error) {
    data.Fail(error.what());
  }
  return notes;
}

void ReadVoiceSetting(std::string_view name, const DataReader& value, Voice& voice) {
  const auto number = std::ranges::find(kNumberSettings, name, &NumberSetting::name);
  if (number != std::end(kNumberSettings)) {
    voice.*number->member = ReadNumber(value, number->min, number->max);
  } else if (name == "wave") {
    voice.wave = ReadWave(value);
  } else if (name == "notes") {
    voice.notes = ReadNotes(value);
  } else if (name == "repeat") {
    // The range is checked before the cast, which drops any fraction: 2.7 plays twice.
    voice.repeat = static_cast<int>(ReadNumber(value, 1, 1000));
  } else if (name == "vibrato") {
    // Both waverings are a pair, hertz and then depth. The depth is in semitones here and a share
    // of the loudness for tremolo, hence the different limits.
    voice.vibrato = {ReadNumber(value[0], 0, 200), ReadNumber(value[1], 0, 24)};
  } else if (name == "tremolo") {
    voice.tremolo = {ReadNumber(value[0], 0, 200), ReadNumber(value[1], 0, 1)};
  } else {
    value.Fail("a recipe has no such setting");
  }
}

void ReadSetting(std::string_view name, const DataReader& value, Recipe& recipe) {
  if (name == "volume") {
    recipe.volume = ReadNumber(value, 0, 1);
  } else if (name == "length") {
    recipe.length = ReadNumber(value, 0, 180);
  } else if (name == "loop") {
    recipe.loop = value.AsBool();
  } else if (name == "echo") {
    recipe.echoDelay = ReadNumber(value[0], 0.001f, 2);
    // Feedback has to stay below 1 for the echo to die away; at 0.9 it takes 44 repeats to fade to
    // a hundredth.
    recipe.echoFeedback = ReadNumber(value[1], 0, 0.9f);
  } else if (name != "like" && name != "also" && name != "voices") {
    // Applies to every voice there is so far: over a model with two voices, "gain" sets both.
    for (Voice& voice : recipe.voices) ReadVoiceSetting(name, value, voice);
  }
}

std::vector<Voice> ReadVoices(const DataReader& list, const Voice& shared) {
  // A recipe must never be left without a voice, since ReadRecipe takes the front one as the
  // pattern for a new list.
  if (list.GetSize() == 0) list.Fail("expected at least one voice");
  std::vector<Voice> voices(list.GetSize(), shared);
  for (size_t i = 0; i < voices.size(); ++i) {
    list[i].ForEachMember([&](const auto& name, const DataReader& value) { ReadVoiceSetting(name, value, voices[i]); });
  }
  return voices;
}

void ReadRecipe(const DataReader& file, const DataReader& entry, int depth, Sound& sound) {
  if (const auto like = entry.Find("like")) {
    const auto model = file.Find(like->AsText());
    if (!model) like->Fail(fmt::format("this file has no sound \"{}\"", like->AsText()));
    // A circle has no end, so it is caught by counting: 16 links are followed and a 17th is
    // refused.
    if (depth == kLongestChain) like->Fail("these sounds are like each other in a circle");
    // The model goes first, so that this entry's settings overwrite it.
    ReadRecipe(file, *model, depth + 1, sound);
  }
  Recipe& recipe = sound.recipe;
  entry.ForEachMember([&](const auto& name, const DataReader& value) { ReadSetting(name, value, recipe); });
  // Comes after the other settings whatever their order in the file, because each listed voice
  // starts as a copy of the first voice with those settings applied. The list replaces the model's
  // voices.
  if (const auto voices = entry.Find("voices")) recipe.voices = ReadVoices(*voices, recipe.voices.front());
  sound.inputs.Add(engine::WriteJson(entry.GetJson()));
}

}  // namespace

std::vector<Sound> ReadSounds(std::string_view text, const std::string& file) {
  const auto document = engine::DataDocument::FromFile(text, file);
  const std::string folder = ContentName(file) + "/";
  std::vector<Sound> sounds;
  document.GetRoot().ForEachMember([&](const std::string& name, const DataReader& entry) {
    Sound sound{.paths = {folder + name}, .recipe = {.voices = {Voice()}}};
    // Taken from the entry itself and not through "like", so a sound does not serve its model's
    // other paths.
    for (const std::string& alias : entry.GetOr("also", std::vector<std::string>()))
      sound.paths.push_back(folder + alias);
    ReadRecipe(document.GetRoot(), entry, 0, sound);
    sounds.push_back(std::move(sound));
  });
  return sounds;
}

}  // namespace bake
