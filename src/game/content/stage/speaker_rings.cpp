#include "game/content/stage/speaker_rings.h"

#include "engine/tween/tween.h"

namespace game::SpeakerRings {

namespace {

constexpr float kBeatScale = 1.1f;
constexpr float kBeatSeconds = 0.1f;
constexpr float kRestSeconds = 0.5f;

}  // namespace

void Pulse(const std::vector<Ref<SceneObject>>& rings) {
  for (const Ref<SceneObject>& ring : rings) {
    const Tween beat = Tween::Scale(ring, kBeatScale, kBeatSeconds).PingPong().CompleteEachLeg();
    // Each leg ends once; every second one is back at rest size.
    beat.OnComplete(ring, [ring, beat, legs = 0]() mutable {
      if (++legs % 2 != 0) return;
      beat.Pause();
      Tween::Wait(ring, kRestSeconds).OnComplete(ring, [beat] { beat.Resume(); });
    });
  }
}

}  // namespace game::SpeakerRings
