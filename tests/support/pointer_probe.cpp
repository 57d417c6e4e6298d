/*
 * Collects the pointer events of all probes in one shared list, so that a test can check their
 * order across objects. Handlers pass through Hear, which keeps the event and has Note write it
 * down.
 */
#include "support/pointer_probe.h"

#include "engine/core/strings.h"

namespace testing_support {

using namespace engine;

namespace {

PerRun<std::vector<std::string>> heard;

}  // namespace

REGISTER_COMPONENT(PointerProbe, Component);

std::string PointerProbe::Take() { return Join(std::exchange(*heard, {}), " "); }

std::string PointerProbe::Peek() { return Join(*heard, " "); }

// Only a drag that repeats the very last note is dropped, so drags that alternate between two
// objects are all kept.
void PointerProbe::Note(const Component& hearer, std::string_view kind) {
  std::string note = fmt::format("{}:{}", hearer.GetName(), kind);
  if (kind != "drag" || heard.empty() || heard.back() != note) heard.push_back(std::move(note));
}

// The note comes first, so that listeners already find it and `last`.
void PointerProbe::OnPointerDown(const PointerEvent& event) {
  Hear("down", event);
  OnDownAction();
}

void PointerProbe::Hear(std::string_view kind, const PointerEvent& event) {
  last = event;
  Note(*this, kind);
}

}  // namespace testing_support
