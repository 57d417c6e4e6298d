/*
 * Reads written animations into timelines and events. A definition first becomes a Draft, which
 * gathers motions by channel; ReadAnimation then turns each channel into one Timeline. ReadDraft
 * settles the length before all else, since the times that follow are checked against it, and then
 * adds what is borrowed, the companions, the keys, the waves and the events. Borrowing fetches
 * another animation by name from _animations, which relies on ReadAnimation in turn, and copies
 * its motions in with a window that places them in the new time span.
 */
#include "engine/skeleton/format/animation_reader.h"

#include <set>

#include "engine/core/codecs.h"
#include "engine/skeleton/timeline.h"

namespace engine {
namespace {

// Each repeat copies the borrowed events, so this bounds how many one companion can add.
constexpr int kMaxRepeats = 1000;

// The name "step" stands for no curve and is stored as an empty ease, the same as in the key that
// ReadKeys puts at 0.
constexpr std::pair<std::string_view, std::optional<Ease>> kEases[] = {
    {"smooth", Ease::InOutSine}, {"linear", Ease::Linear},    {"in", Ease::InQuad},          {"out", Ease::OutQuad},
    {"back", Ease::OutBack},     {"bounce", Ease::OutBounce}, {"elastic", Ease::OutElastic}, {"step", std::nullopt},
};
constexpr std::pair<std::string_view, Wave::Shape> kShapes[] = {{"sine", Wave::Shape::Sine}, {"hop", Wave::Shape::Hop}};

template <class Table>
auto ReadChoice(const DataReader& data, const Table& table, std::string_view kind) {
  for (const auto& [name, value] : table) {
    if (name == data.AsText()) return value;
  }
  data.Fail(fmt::format("no {} \"{}\"", kind, data.AsText()));
}

std::vector<DataReader> ListOf(const DataReader& data, std::string_view member) {
  std::vector<DataReader> elements;
  if (const auto list = data.Find(member)) {
    for (size_t i = 0; i < list->GetSize(); ++i) elements.push_back((*list)[i]);
  }
  return elements;
}

float ReadTime(const DataReader& data, float earliest, float latest) {
  const auto time = data.As<float>();
  if (time < earliest || time > latest)
    data.Fail(fmt::format("this time must lie between {} and {}", earliest, latest));
  return time;
}

TimeWindow ReadWindow(const DataReader& data, float length) {
  // Data in short form, a bare text or number, cannot hold a window and gets the full length.
  const std::optional<DataReader> during = data.IsObject() ? data.Find("during") : std::nullopt;
  if (!during) return {0, length};
  if (during->GetSize() != 2) during->Fail("expected [from, to]");
  const float begin = ReadTime((*during)[0], 0, length);
  const float end = ReadTime((*during)[1], begin, length);
  // With a length of 2, [0.5, 2] fades at its edges, while [0, 2] does not and equals leaving it
  // out.
  return {.begin = begin, .end = end, .fadesAtEdges = begin > 0 || end < length};
}

AnimationEvent ReadEvent(const DataReader& data, float length) {
  if (data.GetSize() < 2 || data.GetSize() > 3) data.Fail("expected [time, name] or [time, name, integer]");
  return {ReadTime(data[0], 0, length), data[1].AsText(), data.GetSize() > 2 ? data[2].As<int>() : 0};
}

}  // namespace

AnimationReader::AnimationReader(const Rig& rig, PoseReader& poses, const std::vector<Definition>& definitions)
    : _rig(rig), _poses(poses), _animations("animation", [this](const Definition& d) { return ReadAnimation(d); }) {
  for (const Definition& definition : definitions) _animations.Add(definition);
}

Shared<const Animation> AnimationReader::ReadAnimation(const Definition& definition) {
  Draft draft = definition.variant.empty() ? ReadDraft(definition.data) : ReadVariant(definition);
  std::vector<Shared<const Timeline>> timelines;
  for (auto& [channel, motions] : draft.motions) {
    timelines.push_back(MakeShared<const Timeline>(channel.property, channel.target, std::move(motions)));
  }
  return MakeShared<const Animation>(definition.name, draft.length, std::move(timelines), std::move(draft.events));
}

AnimationReader::Draft AnimationReader::ReadDraft(const DataReader& data) {
  data.AllowOnly({"length", "pose", "keys", "waves", "events", "from", "with"});
  Draft draft;
  draft.length = ReadLength(data);
  if (const auto from = data.Find("from")) AddBorrowed(ReadBorrowed(*from), {0, draft.length}, 1, draft);
  for (const DataReader& companion : ListOf(data, "with")) AddCompanion(companion, draft);
  AddKeys(ReadKeys(data, draft.length), draft);
  if (const auto waves = data.Find("waves")) {
    waves->ForEachMember([&](const std::string& name, const DataReader& wave) { AddWave(name, wave, draft); });
  }
  for (const DataReader& event : ListOf(data, "events")) draft.events.push_back(ReadEvent(event, draft.length));
  return draft;
}

AnimationReader::Draft AnimationReader::ReadVariant(const Definition& definition) {
  const Borrowed original{_animations.Get(definition.variant, definition.data)};
  Draft draft;
  draft.length = original.animation->GetDuration();
  AddBorrowed(original, {0, draft.length}, 1, draft);
  // A variant's data is a pose alone; it goes into one key, added after everything borrowed from
  // the original.
  PoseKey held;
  _poses.ReadInto(definition.data, held.values);
  AddKeys({held}, draft);
  return draft;
}

float AnimationReader::ReadLength(const DataReader& data) {
  if (const auto length = data.Find("length")) {
    if (length->As<float>() < 0) length->Fail("a length cannot be negative");
    return length->As<float>();
  }
  const auto from = data.Find("from");
  // Without a written length, the largest time found counts: a source lasting 2 with a key at 3
  // gives 3.
  float length = from ? ReadBorrowed(*from).animation->GetDuration() : 0;
  for (const std::string_view list : {"keys", "events"}) {
    for (const DataReader& entry : ListOf(data, list)) length = std::max(length, entry[0].As<float>());
  }
  // Waves and companions are fitted into the length, so they cannot supply one.
  if (length == 0 && (data.Find("waves") || data.Find("with"))) data.Fail("this animation needs a \"length\"");
  return length;
}

AnimationReader::Borrowed AnimationReader::ReadBorrowed(const DataReader& reference) {
  std::string name = reference.AsText();
  Borrowed borrowed;
  // Passes repeat until one strips nothing, so the modifiers may come in either order. Each is
  // toggled, so naming one twice cancels it: "walk mirrored mirrored" is plain "walk".
  for (size_t size = 0; std::exchange(size, name.size()) != name.size();) {
    borrowed.isMirrored ^= TakeModifier(name, " mirrored");
    borrowed.isReversed ^= TakeModifier(name, " reversed");
  }
  borrowed.animation = _animations.Get(name, reference);
  return borrowed;
}

void AnimationReader::AddCompanion(const DataReader& data, Draft& draft) {
  if (!data.IsText()) data.AllowOnly({"play", "times", "during"});
  const Borrowed borrowed = ReadBorrowed(data.IsText() ? data : data["play"]);
  const TimeWindow window = ReadWindow(data, draft.length);
  const float duration = borrowed.animation->GetDuration();
  // Whole repeats that come nearest to the animation's own speed: a window of 4.4 holds 2 of one
  // lasting 2, and a window of 0.5 still holds 1. A duration of 0 cannot be divided by, and plays
  // once.
  int times = duration > 0 ? std::max(1, RoundToInt((window.end - window.begin) / duration)) : 1;
  if (!data.IsText()) times = data.GetOr("times", times);
  if (times < 1 || times > kMaxRepeats) data.Fail(fmt::format("this must play between 1 and {} times", kMaxRepeats));
  AddBorrowed(borrowed, window, times, draft);
}

void AnimationReader::AddBorrowed(const Borrowed& borrowed, TimeWindow window, int times, Draft& draft) const {
  // The caller chose where the window lies; the inner length and repeats must be filled in before
  // ToOuter places the events below.
  window.innerLength = borrowed.animation->GetDuration();
  window.times = times;
  window.isReversed = borrowed.isReversed;
  for (const Shared<const Timeline>& timeline : borrowed.animation->GetTimelines()) {
    PoseChannel channel{timeline->GetProperty(), timeline->GetTarget()};
    if (borrowed.isMirrored) channel = channel.Mirrored(_rig);
    // A copy, because the lending animation is shared and must stay as it is.
    for (Motion motion : timeline->GetMotions()) {
      if (borrowed.isMirrored && channel.IsHanded()) motion.Negate();
      // Borrowed motions may already carry windows from their own borrowing; the newest goes in
      // front, so they run from the outermost inwards.
      motion.windows.insert(motion.windows.begin(), window);
      draft.motions[channel].push_back(std::move(motion));
    }
  }
  for (const AnimationEvent& event : borrowed.animation->GetEvents()) {
    for (int repeat = 0; repeat < times; ++repeat) {
      // Repeats append events out of order; the Animation constructor sorts them.
      draft.events.push_back({window.ToOuter(event.time, repeat), event.name, event.value});
    }
  }
}

std::vector<AnimationReader::PoseKey> AnimationReader::ReadKeys(const DataReader& data, float length) {
  PoseValues held;
  if (const auto pose = data.Find("pose")) _poses.ReadInto(*pose, held);
  // A written key at 0 comes after this one, and so hides it.
  std::vector<PoseKey> keys{{0, held, std::nullopt}};
  for (const DataReader& entry : ListOf(data, "keys")) {
    if (entry.GetSize() < 2 || entry.GetSize() > 3) entry.Fail("expected [time, pose] or [time, pose, ease]");
    const bool isHold = entry[1].IsText() && entry[1].AsText() == "hold";
    // A key starts from the held pose, not from the key before it, so a part moved by one key goes
    // back at the next unless that one names it too or is "hold". Its time may equal the previous
    // key's but not precede it.
    PoseKey key{ReadTime(entry[0], keys.back().time, length), isHold ? keys.back().values : held, Ease::InOutSine};
    if (!isHold) _poses.ReadInto(entry[1], key.values);
    if (entry.GetSize() > 2) key.ease = ReadChoice(entry[2], kEases, "ease");
    keys.push_back(std::move(key));
  }
  return keys;
}

void AnimationReader::AddKeys(const std::vector<PoseKey>& keys, Draft& draft) {
  // A channel that any key names gets an entry from every key: if only the key at 1 turns a bone
  // to 20, the one at 0 holds the rest value.
  std::set<PoseChannel> channels;
  for (const PoseKey& key : keys) {
    for (const auto& [channel, value] : key.values) channels.insert(channel);
  }
  for (const PoseChannel& channel : channels) {
    const bool isShow = channel.property == PoseProperty::Show;
    Motion::ShowKeys shows;
    Motion::ValueKeys values;
    for (const PoseKey& key : keys) {
      const auto found = key.values.find(channel);
      const bool isSet = found != key.values.end();
      if (isShow) {
        shows.push_back({key.time, isSet ? std::optional(std::get<std::string>(found->second)) : std::nullopt});
      } else {
        values.push_back({key.time, isSet ? std::get<float>(found->second) : RestValue(channel.property), key.ease});
      }
    }
    draft.motions[channel].push_back(isShow ? Motion{std::move(shows), {}} : Motion{std::move(values), {}});
  }
}

void AnimationReader::AddWave(const std::string& name, const DataReader& data, Draft& draft) const {
  // The last dot splits off the property, so "a.b.rotate" has the target "a.b".
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos) data.Fail("expected a name such as \"Head.rotate\"");
  Wave wave;
  if (!data.IsNumber()) {
    data.AllowOnly({"by", "cycles", "phase", "during", "shape"});
    wave.cycles = data.GetOr("cycles", wave.cycles);
    wave.phase = data.GetOr("phase", wave.phase);
    if (const auto shape = data.Find("shape")) wave.shape = ReadChoice(*shape, kShapes, "shape");
  }
  PoseValues amounts;
  for (const Side side : SidesOf(name)) {
    const Definition target{NameOn(side, name.substr(0, dot)), data.IsNumber() ? data : data["by"], side};
    _poses.ReadNumber(target, name.substr(dot + 1), amounts);
  }
  for (const auto& [channel, amount] : amounts) {
    // One wave is reused: its cycles, phase and shape are common to all the channels, and only the
    // amount is replaced before each copy.
    wave.amount = std::get<float>(amount);
    draft.motions[channel].push_back({wave, {ReadWindow(data, draft.length)}});
  }
}

}  // namespace engine
