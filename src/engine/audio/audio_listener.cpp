/*
 * Keeps the active listeners in order of activation; the front one is current, and the next takes
 * its place when it is deactivated.
 */
#include "engine/audio/audio_listener.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace engine {

REGISTER_COMPONENT(AudioListener, Component);

namespace {
PerRun<std::vector<Ref<AudioListener>>> listeners;
}

Ref<AudioListener> AudioListener::Current() { return listeners.empty() ? nullptr : listeners.front(); }

void AudioListener::OnActivate() {
  if (!listeners.empty()) {
    // The 1 is this listener, which joins the list only afterwards.
    Log::Warning("There are {} audio listeners: {} is one too many.", listeners.size() + 1, GetObject().GetPath());
  }
  listeners.push_back(this);
}

void AudioListener::OnDeactivate() { std::erase(*listeners, this); }

}  // namespace engine
