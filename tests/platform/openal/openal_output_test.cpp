/*
 * Plays a clip through the real output into a loopback device and judges it by the mean level of
 * the samples that come out. The device renders only when Mix() asks, so two clocks run apart:
 * Step() moves the game, Mix() moves the device, and Listen() moves both by a frame at a time.
 */
#include "platform/openal/openal_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "engine/audio/audio_source.h"
#include "support/app_test.h"

namespace {

/// Listens to what the real mixer makes, through a device that mixes on demand.
class OpenAlOutputTest : public AppTest {
 protected:
  static constexpr int kRate = 48000;

  void OnLaunched() override {
    _device = alcLoopbackOpenDeviceSOFT(nullptr);
    // One channel of floats makes a sample frame a single float, so Mix() can pass its array's
    // size as the frame count. The zero ends the attribute pairs.
    const ALCint format[] = {ALC_FREQUENCY,  kRate, ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT,
                             ALC_FLOAT_SOFT, 0};
    Services::Adopt<AudioOutput>(platform::OpenAlOutput::Open(_device, format));
    AddSound("test/Tone", 0.5f);
    _source = Spawn(R"({"name": "Radio", "components": {"AudioSource": {"_clip": "test/Tone"}}})")
                  .GetComponent<AudioSource>();
  }

  /// Mixes one frame's worth, and gives its mean level.
  float Mix() {
    std::array<float, kRate / Time::kFramesPerSecond> values{};
    alcRenderSamplesSOFT(_device, values.data(), values.size());
    float sum = 0;
    // Samples swing to both sides of zero, and a plain sum would let them cancel out.
    for (const float value : values) sum += std::abs(value);
    return sum / values.size();
  }

  /// The level after some frames, when a change of gain has settled.
  float Listen(int frames = 3) {
    float level = 0;
    for (int i = 0; i < frames; ++i) {
      Step();
      level = Mix();
    }
    return level;
  }

  static constexpr float kSilence = 0.001f;
  ALCdevice* _device = nullptr;
  Ref<AudioSource> _source;
};

TEST_F(OpenAlOutputTest, VolumeMuteAndOneShotScaleAreHeard) {
  _source->SetLoop(true);
  _source->Play();
  const float full = Listen();
  ASSERT_GT(full, 0.2f);
  _source->SetVolume(0.5f);
  EXPECT_NEAR(Listen(), full / 2, 0.02f);
  _source->SetMute(true);
  EXPECT_LT(Listen(), kSilence);
  _source->SetMute(false);
  EXPECT_NEAR(Listen(60), full / 2, 0.02f) << "it loops";

  _source->Stop();
  EXPECT_LT(Listen(), kSilence);
  _source->PlayOneShot(_source->GetClip(), 0.5f);
  // The source's volume of 0.5 still holds and multiplies the one-shot's scale: 0.5 × 0.5 = 1/4.
  EXPECT_NEAR(Listen(), full / 4, 0.02f);
}

TEST_F(OpenAlOutputTest, PausingTheAppPausesItsSound) {
  _source->Play();
  Listen();
  Pause();
  // Only the device runs here, so a clip that was not paused would be heard.
  for (int i = 0; i < 60; ++i) ASSERT_LT(Mix(), kSilence);
  Resume();
  EXPECT_GT(Listen(20), 0.2f);
  EXPECT_LT(Listen(15), kSilence);
}

TEST_F(OpenAlOutputTest, TheDeviceMayRunBehindOrAheadOfTheGame) {
  _source->Play();
  Advance(1s);
  EXPECT_GT(Mix(), 0.2f) << "a clip that is over for the game rings out";
  Listen(40);

  _source->Play();
  Step();
  // The device gets 40 frames ahead while the game has made one step.
  for (int i = 0; i < 40; ++i) Mix();
  _source->SetVolume(0.9f);
  EXPECT_LT(Listen(), kSilence) << "a clip that is over for the device does not start again";
}

}  // namespace
