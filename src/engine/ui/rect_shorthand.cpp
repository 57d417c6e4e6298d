// The "rect" of scene files. docs/engine/ui.md has its forms.

#include "engine/scene/scene_file.h"
#include "engine/ui/padding.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// A named pair of anchors with a pivot to go with it. Where min and max are equal the rectangle is
// pinned to a point; where they differ it stretches with the parent.
struct Preset {
  std::string_view name;
  Vector2 min;
  Vector2 max;
  /// The middle, which is what things should grow and turn about; a bar along an edge hangs from that edge.
  Vector2 pivot{0.5f, 0.5f};
};

const Preset kPresets[] = {
    {"top-left", {0, 1}, {0, 1}},
    {"top", {0.5f, 1}, {0.5f, 1}},
    {"top-right", {1, 1}, {1, 1}},
    {"left", {0, 0.5f}, {0, 0.5f}},
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},
    {"bottom-left", {0, 0}, {0, 0}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},
    {"bottom-right", {1, 0}, {1, 0}},
    {"stretch", {0, 0}, {1, 1}},
    {"stretch-x", {0, 0.5f}, {1, 0.5f}},
    {"stretch-y", {0.5f, 0}, {0.5f, 1}},
    {"top-bar", {0, 1}, {1, 1}, {0.5f, 1}},
    {"bottom-bar", {0, 0}, {1, 0}, {0.5f, 0}},
    {"left-bar", {0, 0}, {0, 1}, {0, 0.5f}},
    {"right-bar", {1, 0}, {1, 1}, {1, 0.5f}},
};

// Gathers the names it passes, so that by the time nothing has matched the error can list them
// all. Fail must not return, as there is no preset to give back after it.
const Preset& ReadPreset(const DataReader& name) {
  std::string known;
  for (const Preset& preset : kPresets) {
    if (preset.name == name.AsText()) return preset;
    known += fmt::format("{}{}", known.empty() ? "" : ", ", preset.name);
  }
  name.Fail(fmt::format("\"{}\" is none of {}", name.AsText(), known));
}

void ReadAnchors(RectTransform& rect, const DataReader& anchor) {
  if (anchor.IsText()) {
    const Preset& preset = ReadPreset(anchor);
    rect.SetAnchors(preset.min, preset.max);
    rect.SetPivot(preset.pivot);
  } else if (anchor.GetSize() == 4) {
    // The lower left anchor comes first, then the upper right. Unlike a preset, numbers leave the
    // pivot as it was.
    const auto corners = anchor.As<Vector4>();
    rect.SetAnchors({corners.x, corners.y}, {corners.z, corners.w});
  } else {
    rect.SetAnchors(anchor.As<Vector2>(), anchor.As<Vector2>());
  }
}

Vector2 ReadPivot(const DataReader& pivot) {
  if (!pivot.IsText()) return pivot.As<Vector2>();
  const Preset& preset = ReadPreset(pivot);
  // The middle of the anchors, not the preset's own pivot: "top-left" gives {0, 1} here, while as
  // an anchor it sets the pivot to {0.5, 0.5}.
  return (preset.min + preset.max) / 2.0f;
}

/// Keeps that far from each edge that the rectangle is anchored to.
void ReadMargin(RectTransform& rect, const DataReader& data) {
  const auto margin = data.As<Padding>();
  const Vector2 low{margin.left, margin.bottom};
  const Vector2 high{margin.right, margin.top};
  Vector2 min = rect.GetOffsetMin();
  Vector2 max = rect.GetOffsetMax();
  for (const UiAxis axis : kUiAxes) {
    const float anchor = rect.GetAnchorMin()[axis];
    const float length = max[axis] - min[axis];
    if (anchor != rect.GetAnchorMax()[axis]) {
      // On a stretched axis the margins become the offsets and so decide the length too. The upper
      // offset points inwards when negative: margins of 10 give 10 and -10.
      min[axis] = low[axis];
      max[axis] = -high[axis];
    } else if (anchor == 0 || anchor == 1) {
      // A rectangle without a length may be given one later and would then grow from its pivot, so
      // the margin would hold only with the pivot on the anchored edge.
      if (length == 0 && rect.GetPivot()[axis] != anchor) data.Fail("a margin needs a size, or the pivot at that edge");
      // The length is kept and the rectangle slides: at anchor 1, a length of 100 and a margin of
      // 10 give offsets of -110 and -10. An axis pinned anywhere but an edge ignores its margin.
      min[axis] = anchor == 0 ? low[axis] : -high[axis] - length;
      max[axis] = min[axis] + length;
    }
  }
  rect.SetOffsets(min, max);
}

void ReadRect(Component& component, const DataReader& data) {
  auto& rect = static_cast<RectTransform&>(component);
  if (data.IsText()) return ReadAnchors(rect, data);
  if (data.IsList()) return rect.SetSizeDelta(data.As<Vector2>());

  data.AllowOnly({"anchor", "pivot", "size", "width", "height", "position", "margin"});
  // The anchor goes first because a preset also sets the pivot, which an explicit "pivot" then
  // replaces.
  if (const auto anchor = data.Find("anchor")) ReadAnchors(rect, *anchor);
  if (const auto pivot = data.Find("pivot")) rect.SetPivot(ReadPivot(*pivot));
  const Vector2 size = data.GetOr("size", rect.GetSizeDelta());
  // A single side wins over its half of "size": [100, 50] with a height of 80 gives 100 by 80.
  rect.SetSizeDelta({data.GetOr("width", size.x), data.GetOr("height", size.y)});
  rect.SetAnchoredPosition(data.GetOr("position", rect.GetAnchoredPosition()));
  // Last, because it reads the anchors, pivot and length set above, and replaces the position on
  // the axes that it handles.
  if (const auto margin = data.Find("margin")) ReadMargin(rect, *margin);
}

const Shorthand kRect("rect", "RectTransform", &ReadRect);

}  // namespace
}  // namespace engine
