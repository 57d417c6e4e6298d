/*
 * Plays a one-second and a quarter-second sound through one source and compares positions,
 * durations and the list of started sounds. The sounds and the source are set up at launch, and a
 * test then drives the source while the fixture advances the frames. Durations are taken in real
 * time, so the time scale has no part in them. The last two tests turn from playing to loading:
 * files that come late or are broken, and bytes decoded from memory.
 */
#include "engine/audio/audio_source.h"
#include "engine/storage/profile.h"
#include "support/app_test.h"
#include "support/media.h"

namespace {

using ::testing::ElementsAre;

class AudioTest : public AppTest {
 protected:
  void OnLaunched() override {
    AddSound("test/Long", 1);
    AddSound("test/Short", 0.25f);
    _source = Spawn(R"({"name": "Radio", "components": {"AudioSource": {"_clip": "test/Long"}}})")
                  .GetComponent<AudioSource>();
  }

  // The end is noticed only on a frame, so the result can be late by up to one frame; kFrame
  // allows for that.
  double SecondsUntilSilent() {
    const double start = Time::GetRealTime();
    AdvanceUntil([&] { return !_source->IsPlaying(); });
    return Time::GetRealTime() - start;
  }

  // One percent more than a frame, so that an error of exactly one frame does not fail through
  // rounding.
  static constexpr double kFrame = 1.01 * Time::kFrameSeconds;
  Ref<AudioSource> _source;
};

TEST_F(AudioTest, AClipLastsItsLengthOverItsPitchWhateverTheTimeScale) {
  Time::SetScale(0);
  _source->Play();
  EXPECT_NEAR(SecondsUntilSilent(), 1, kFrame);

  // Half the clip is left when the pitch doubles, and 0.5 s at pitch 2 lasts 0.25 s.
  _source->Play();
  Advance(0.5s);
  _source->SetPitch(2);
  EXPECT_NEAR(SecondsUntilSilent(), 0.25, kFrame);
}

TEST_F(AudioTest, ALoopWrapsUntilItIsToldNotTo) {
  _source->SetLoop(true);
  _source->SetTime(0.5f);
  _source->Play();
  // From 0.5 the position would reach 2.75, which wraps to 0.75 in a clip of one second. Ending
  // the loop lets the current pass finish, hence the last 0.25 s.
  Advance(2.25s);
  EXPECT_NEAR(_source->GetTime(), 0.75, kFrame);
  _source->SetLoop(false);
  EXPECT_NEAR(SecondsUntilSilent(), 0.25, kFrame);
}

TEST_F(AudioTest, PlayGoesOnAfterAPauseAndOtherwiseStartsAfresh) {
  _source->Play();
  Advance(0.5s);
  _source->Pause();
  Advance(2s);
  EXPECT_FALSE(_source->IsPlaying());
  // The first call resumes the paused sound and starts no new one; the second comes while it plays
  // and begins again at 0. That is why the list holds two sounds for three calls.
  _source->Play();
  EXPECT_NEAR(_source->GetTime(), 0.5, kFrame);
  _source->Play();
  EXPECT_EQ(_source->GetTime(), 0);
  EXPECT_THAT(GetSounds(), ElementsAre("Long", "Long"));
}

TEST_F(AudioTest, OneShotsOverlapNeverLoopAndStopWithTheSource) {
  _source->SetLoop(true);
  _source->PlayOneShot(Resources::Load<AudioClip>("test/Long"));
  _source->PlayOneShot(Resources::Load<AudioClip>("test/Short"));
  // Both shots start together, so the silence comes after the longer one, not after 1.25 s.
  EXPECT_NEAR(SecondsUntilSilent(), 1, kFrame);
  EXPECT_THAT(TakeSounds(), ElementsAre("Long", "Short"));

  _source->PlayOneShot(Resources::Load<AudioClip>("test/Short"));
  _source->Stop();
  EXPECT_FALSE(_source->IsPlaying());
}

TEST_F(AudioTest, DeactivatingSilencesIt) {
  _source->Play();
  _source->GetObject().SetActive(false);
  // Playing on an inactive object does nothing: it adds no sound to the list, and reactivating the
  // object does not make up for it.
  _source->Play();
  _source->GetObject().SetActive(true);
  EXPECT_FALSE(_source->IsPlaying());
  EXPECT_THAT(GetSounds(), ElementsAre("Long"));
}

TEST_F(AudioTest, AFileIsReadWhenNeededAndABrokenOneIsLoggedOnce) {
  const Folder& files = Profile::Current().GetFiles();
  // The clip is made before its file exists, so its length can only come from a later read.
  const AudioClip late("Late", files.PathOf("late.wav"));
  files.Write("late.wav", MakeWav(0.5f));
  EXPECT_EQ(late.GetLength(), 0.5f);

  files.Write("broken.wav", "RIFF");
  _source->SetClip(MakeShared<AudioClip>("Broken", files.PathOf("broken.wav")));
  _source->SetLoop(true);
  // A looping clip without sound must not count as playing for good, and the second attempt must
  // not log the error again.
  for (int i = 0; i < 2; ++i) {
    _source->Play();
    EXPECT_LE(SecondsUntilSilent(), kFrame);
  }
  EXPECT_EQ(ExpectError("broken.wav"), 1);
}

TEST_F(AudioTest, DownloadedBytesDecodeOrFailWithAReason) {
  // Frames of MPEG-1 layer III at 128 kbit/s and 44.1 kHz, each of 1152 silent samples.
  std::string mp3;
  // The explicit length keeps the header's final zero byte, which would otherwise end the string.
  for (int i = 0; i < 40; ++i) mp3 += std::string("\xff\xfb\x90\x00", 4) + std::string(413, '\0');
  EXPECT_NEAR(AudioClip::Decode("mp3", mp3)->GetLength(), 40 * 1152 / 44100.0, 0.06);
  // A sound cut off within its samples is decoded up to the cut, here about half of its second.
  EXPECT_NEAR(AudioClip::Decode("cut", MakeWav(1).substr(0, kToneRate))->GetLength(), 0.5, 0.01);

  // Nothing at all, another kind of content, a sound without samples and one cut within its
  // header.
  for (const std::string& bytes : {std::string(), std::string("<html>"), MakeWav(0), MakeWav(1).substr(0, 30)}) {
    EXPECT_FALSE(AudioClip::Decode("bad", bytes));
  }
  EXPECT_TRUE(WasLogged("Cannot read the sound bad"));
}

}  // namespace
