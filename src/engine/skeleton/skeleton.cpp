/*
 * Plays animations on a rig and keeps the figure posed for drawing and measuring. A step advances
 * the tracks, then has them write into one scratch pose that all figures share, which the figure
 * takes over before the next one uses it. Figure and tracks live in a state that is built by the
 * first call that needs it and dropped when the rig changes, so methods reach it through GetState.
 * Drawing looks up each picture's material in the overrides and remembers the result by slot.
 */
#include "engine/skeleton/skeleton.h"

#include "engine/core/json.h"
#include "engine/render/draw_list.h"
#include "engine/scene/app.h"
#include "engine/scene/scene_object.h"
#include "engine/skeleton/animation_tracks.h"

namespace engine {
namespace {

// A skeleton in the frame loop, with the object that decides whether it is stepped. The entry is
// removed once the reference to the skeleton has become empty.
struct Member {
  Ref<Skeleton> skeleton;
  Ref<SceneObject> object;
};

PerRun<std::vector<Member>> members;
/// Where every figure is posed from. Shared, it stays in the nearer caches from one figure to the next.
PerRun<Pose> scratchPose;
/// The version of the latest pose of any figure.
PerRun<uint64_t> lastPoseVersion;

void StepSkeletons() {
  std::erase_if(*members, [](const Member& member) { return !member.skeleton; });
  // By index, as an animation's handlers may make more skeletons.
  for (size_t i = 0, count = members.size(); i < count; ++i) {
    // A copy, since a skeleton joining from a handler may move the list's storage. Those that join
    // are beyond the count taken at the start and wait for the next pass.
    const Member member = members[i];
    // Checked again here, as a handler that ran earlier in this pass may have destroyed the
    // skeleton.
    if (!member.skeleton || !member.object->IsActiveInHierarchy()) continue;
    Guarded(member.object, [&] { member.skeleton->Step(Time::GetDelta()); });
  }
}

const PhaseStep kStep(Phase::Skeletons, &StepSkeletons);

}  // namespace

struct Skeleton::State {
  State(Shared<const Rig> rig, const AnimationTracks::EventSink& onEvent) : figure(std::move(rig)), tracks(onEvent) {}

  // The scratch pose still holds what the last figure wrote, so it is reset before the tracks add
  // to it. The kept bounds belong to the old pose and are dropped, and the version comes from a
  // counter common to all figures.
  void Refresh() {
    Pose& pose = *scratchPose;
    figure.ResetPose(pose);
    tracks.Apply(pose);
    figure.SetPose(pose);
    bounds.reset();
    poseVersion = ++lastPoseVersion;
  }

  Bounds MeasureBounds(const std::function<bool(const Attachment&)>& filter = {}) const {
    std::optional<Bounds> around;
    figure.ForEachPosedSprite([&](const PosedSprite& posed) {
      const Shared<Sprite>& sprite = posed.attachment->GetSprite();
      if (!sprite || (filter && !filter(*posed.attachment))) return;
      const Bounds box = sprite->GetBounds().Transformed(posed.matrix);
      // The first box starts the result. Growing a default Bounds instead would count that one as
      // part of the figure.
      if (!around) around = box;
      around->Encapsulate(box);
    });
    return around.value_or(Bounds{});
  }

  Figure figure;
  AnimationTracks tracks;
  /// Around all the pictures of the pose: culling and drawing ask for it several times a frame.
  std::optional<Bounds> bounds;
  /// Whether the bounds were asked for since the last step. A figure whose bounds are wanted on every frame has them
  /// measured as it is posed, while its bones and slots are still at hand.
  bool areBoundsWanted = false;
  uint64_t poseVersion = 0;
};

Skeleton::~Skeleton() = default;

void Skeleton::SetRig(Shared<Rig> rig) {
  // Held here until the end, so that the old tracks are cleared only after the new rig and its
  // settings are in place. Any handler that this sets off then finds the new rig, not a
  // half-changed skeleton.
  const Shared<State> previous = std::exchange(_state, nullptr);
  _rig = std::move(rig);
  _initialSkin.clear();
  _initialAnimation.clear();
  _materialOverrides.clear();
  // Makes DrawPicture look up every slot again, as what it remembers points to materials of the
  // old rig that may be gone.
  ++_overridesVersion;
  if (previous) previous->tracks.Clear();
}

Shared<const Animation> Skeleton::FindAnimation(std::string_view name) const {
  return _rig ? _rig->FindAnimation(name) : nullptr;
}

Shared<TrackEntry> Skeleton::SetAnimation(int track, std::string_view name, bool loop) {
  if (Shared<const Animation> animation = FindAnimation(name)) return SetAnimation(track, std::move(animation), loop);
  Log::ErrorOnce(DescribeMissing("animation", name));
  return TrackEntry::Detached();
}

Shared<TrackEntry> Skeleton::SetAnimation(int track, Shared<const Animation> animation, bool loop) {
  // Made first: a null animation throws here, before anything on the track has changed.
  Shared<TrackEntry> entry = MakeEntry(track, std::move(animation), loop);
  GetState()->tracks.Set(entry);
  return entry;
}

Shared<TrackEntry> Skeleton::QueueAnimation(int track, std::string_view name, bool loop, float delay) {
  if (Shared<const Animation> animation = FindAnimation(name)) {
    return QueueAnimation(track, std::move(animation), loop, delay);
  }
  Log::ErrorOnce(DescribeMissing("animation", name));
  return TrackEntry::Detached();
}

Shared<TrackEntry> Skeleton::QueueAnimation(int track, Shared<const Animation> animation, bool loop, float delay) {
  Shared<TrackEntry> entry = MakeEntry(track, std::move(animation), loop);
  GetState()->tracks.Queue(entry, delay);
  return entry;
}

Shared<TrackEntry> Skeleton::SetEmptyAnimation(int track, float mixDuration) {
  // An animation without content takes over the track, so what played before fades towards rest.
  // The duration set next replaces the rig's default mix.
  Shared<TrackEntry> entry = SetAnimation(track, MakeShared<const Animation>());
  entry->SetMixDuration(mixDuration);
  return entry;
}

void Skeleton::ClearTracks() { GetState()->tracks.Clear(); }

Shared<TrackEntry> Skeleton::GetCurrent(int track) const { return GetState()->tracks.GetCurrent(track); }

bool Skeleton::IsPlaying(int track, std::string_view name) const {
  const Shared<TrackEntry> entry = GetCurrent(track);
  return entry && entry->GetName() == name;
}

void Skeleton::Step(float seconds) {
  // The state returned here lives until the end of the statement, which keeps the tracks alive
  // while they advance even if a handler sets another rig.
  GetState()->tracks.Advance(seconds);
  // The handlers of what completed may have given it another rig.
  const Shared<State> state = GetState();
  state->Refresh();
  // Lowers the flag as it measures, so a figure whose bounds are no longer asked for is measured
  // once more at most and then not again.
  if (std::exchange(state->areBoundsWanted, false)) state->bounds = state->MeasureBounds();
}

void Skeleton::Refresh() { GetState()->Refresh(); }

Shared<const Skin> Skeleton::FindSkin(std::string_view name) const { return _rig ? _rig->FindSkin(name) : nullptr; }

const Shared<const Skin>& Skeleton::GetSkin() const { return GetFigure().GetSkin(); }

void Skeleton::SetSkin(Shared<const Skin> skin) {
  GetState()->figure.SetSkin(std::move(skin));
  Refresh();
}

void Skeleton::SetSkin(std::string_view name) {
  if (Shared<const Skin> skin = FindSkin(name)) return SetSkin(std::move(skin));
  Log::ErrorOnce(DescribeMissing("skin", name));
}

Shared<const Attachment> Skeleton::FindAttachment(int slot, std::string_view name) const {
  return GetFigure().FindAttachment(slot, name);
}

void Skeleton::SetSlotColor(std::string_view slot, Color color) {
  if (const std::optional<int> index = _rig->FindSlot(slot)) return GetState()->figure.SetSlotTint(*index, color);
  Log::ErrorOnce(DescribeMissing("slot", slot));
}

std::vector<Shared<Material>> Skeleton::GetSourceMaterials() const {
  if (!_rig) return {};
  // A copy, so that adding the worn skin leaves the rig's shared default skin as it is.
  Skin shown = _rig->GetDefaultSkin();
  if (GetSkin()) shown.Add(*GetSkin());
  return shown.GetMaterials();
}

void Skeleton::OverrideTexture(const Shared<Texture>& original, const Shared<Texture>& replacement) {
  for (const Shared<Material>& source : GetSourceMaterials()) {
    // Compares with the source's own texture, not the override's. After replacing A by B, a later
    // change to C must name A again; naming B finds nothing unless a source has it too.
    if (source->GetTexture() != original) continue;
    ++_overridesVersion;
    Shared<Material>& copy = _materialOverrides[source];
    // Only a missing override is cloned. One that is there already keeps its other settings and
    // gets the new texture, and the source material stays unchanged for other skeletons.
    if (!copy) copy = source->Clone();
    copy->SetTexture(replacement);
  }
}

Shared<const Bone> Skeleton::FindBone(std::string_view name) const {
  const std::optional<int> index = _rig ? _rig->FindBone(name) : std::nullopt;
  // Points at one bone but shares ownership of the whole state, so it stays valid after a change
  // of rig, though it is no longer posed then.
  return index ? Shared<const Bone>(GetState(), &GetFigure().GetBones()[*index]) : nullptr;
}

std::vector<PosedSprite> Skeleton::ListPosedSprites() const { return GetFigure().ListPosedSprites(); }

Bounds Skeleton::GetPoseBounds(const std::function<bool(const Attachment&)>& filter) const {
  const Shared<State> state = GetState();
  // Filtered bounds are measured anew on each call and neither kept nor counted as a wish for the
  // next step, since they say nothing about another filter.
  if (filter) return state->MeasureBounds(filter);
  state->areBoundsWanted = true;
  if (!state->bounds) state->bounds = state->MeasureBounds();
  return *state->bounds;
}

uint64_t Skeleton::GetPoseVersion() const { return GetState()->poseVersion; }

const Figure& Skeleton::GetFigure() const { return GetState()->figure; }

void Skeleton::DrawPicture(DrawList& list, const PosedSprite& posed, const Matrix& toWorld, Color tint) const {
  const Attachment& attachment = *posed.attachment;
  const Shared<Sprite>& sprite = attachment.GetSprite();
  if (!sprite) return;
  const Material* source = attachment.GetMaterial().get();
  if (attachment.slot >= Count(_drawnMaterials)) _drawnMaterials.resize(attachment.slot + 1);
  DrawnMaterial& drawn = _drawnMaterials[attachment.slot];
  // Looks in the overrides only when the slot shows another material or the version has moved on.
  // A new entry has version 0 and the skeleton's starts at 1, so its first use always does.
  if (drawn.source != source || drawn.overridesVersion != _overridesVersion) {
    const Shared<Material>* replacement = _materialOverrides.Find(attachment.GetMaterial());
    // An override that is null counts as none, and the attachment's own material is used.
    drawn = {source, replacement && *replacement ? replacement->get() : source, _overridesVersion};
  }
  const Material& material = *drawn.drawn;
  const Matrix matrix = toWorld * posed.matrix;
  // A figure is often partly in view, the more so in a small one such as a screen camera's.
  if (list.IsOutOfView(sprite->GetBounds().Transformed(matrix), &material)) return;
  list.AddSprite(*sprite, matrix, {posed.color * tint, &material, material.GetTexture().get(), attachment.isRecolored});
}

void Skeleton::JoinFrameLoop(SceneObject& object) { members.push_back({this, object}); }

void Skeleton::CheckSettings() const {
  // An empty name means that nothing was chosen and passes.
  if (!_initialSkin.empty() && !FindSkin(_initialSkin)) throw DataError(DescribeMissing("skin", _initialSkin));
  if (!_initialAnimation.empty() && !FindAnimation(_initialAnimation)) {
    throw DataError(DescribeMissing("animation", _initialAnimation));
  }
}

Shared<Skeleton::State> Skeleton::GetState() const {
  if (_state) return _state;
  // Without a rig an empty one takes its place, so posing and measuring still work and find
  // nothing. The state is stored before it is filled, so a call back into the skeleton meanwhile
  // finds this one instead of building a second.
  _state = MakeShared<State>(_rig ? _rig : MakeShared<Rig>(), OnEvent);
  _state->figure.SetSkin(FindSkin(_initialSkin));
  if (Shared<const Animation> animation = FindAnimation(_initialAnimation)) {
    _state->tracks.Set(MakeEntry(0, std::move(animation), _loop));
  }
  // Poses it at once, so that even the first caller finds bones and bounds that match the initial
  // skin and animation.
  _state->Refresh();
  return _state;
}

Shared<TrackEntry> Skeleton::MakeEntry(int track, Shared<const Animation> animation, bool loop) const {
  if (!animation) throw std::invalid_argument("a null animation cannot be played");
  return MakeShared<TrackEntry>(track, std::move(animation), loop, _rig ? _rig->GetDefaultMix() : 0);
}

std::string Skeleton::DescribeMissing(std::string_view kind, std::string_view name) const {
  return fmt::format("the rig \"{}\" has no {} \"{}\"", _rig ? _rig->GetName() : "", kind, name);
}

}  // namespace engine
