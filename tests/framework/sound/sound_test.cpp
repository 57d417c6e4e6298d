/*
 * Plays sounds, events and background music in a launched game, then checks the audio sources and
 * the list of sounds that were started. Sounds without a channel of their own share channel 0,
 * while music has a source apart from the sound manager's. Since playing depends on time, the
 * tests move the clock by the lengths of the clips. The last test covers the limits on inputs
 * taken in one frame.
 */
#include "engine/audio/audio_source.h"
#include "framework/sound/background_music.h"
#include "framework/sound/sound_manager.h"
#include "framework/utils/multi_touch_protection.h"
#include "support/game_test.h"

namespace mivo {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kAmbience = 1001;
// Has to last more than 0.1 seconds longer than kShort, because the first test looks for it just
// after the short sound has ended.
const std::string kLong = "MMMMIvo";
const std::string kShort = "MIVO_Voice_8";
const std::string kTrack = "Music Meadow";

class SoundManagerTest : public GameTest {
 protected:
  static SoundManager& Sounds() { return *SoundManager::instance; }
  static AudioSource& Channel(int number) { return *Sounds().GetAudioSources().At(number); }
  static AudioSource& Music() { return *BackgroundMusic::instance->GetComponent<AudioSource>(); }

  /// Adds an event of one sound with these variants, and plays it that often.
  std::vector<std::string> PlayVariants(const std::vector<AudioConfig>& steps, int times, bool randomSteps) {
    // Steps and order make up the name, as in "3 false" and "3 true", so that one test can add
    // several events without one taking another's place.
    const std::string name = fmt::format("{} {}", steps.size(), randomSteps);
    Sounds().AddAudioEvents({{name, {{{steps}}}}});
    for (int i = 0; i < times; ++i) Sounds().PlayEvent(name, {.randomSteps = randomSteps});
    // Has to leave the list empty for the next call: the one-variant case expects its own two
    // sounds and none of the 36 played before it.
    return TakeSounds();
  }
};

TEST_F(SoundManagerTest, OneShotsOverlapAndOutliveTheSceneWhileALoopReplacesTheChannelsClip) {
  Sounds().Play(kLong);
  Sounds().Play(kShort);
  Sounds().Play(kLong, {.channel = kAmbience, .loop = true});
  // Takes the place of the long clip on this channel, unlike the one-shots above, where the short
  // sound does not cut off the long one.
  Sounds().Play(kShort, {.channel = kAmbience, .loop = true});
  LoadScene(kEmptyScene);
  // By now the short one-shot is over, so what still plays on the default channel is the long one,
  // carried across the change of scene.
  Advance(Duration(Sounds().GetSoundLength(kShort) + 0.1));
  EXPECT_TRUE(Sounds().IsPlaying());

  Advance(Duration(Sounds().GetSoundLength(kLong)));
  EXPECT_FALSE(Sounds().IsPlaying());
  EXPECT_TRUE(Sounds().IsPlaying(kAmbience));
  EXPECT_EQ(Channel(kAmbience).GetClip()->GetName(), kShort);

  Sounds().Stop(kAmbience);
  // Removes the stopped ambience channel but leaves one source, although nothing plays on the
  // default channel either. The delayed sound below therefore needs its channel made again.
  Sounds().RemoveNotPlayingAudioSources();
  EXPECT_EQ(Sounds().GetAudioSources().size(), 1u);
  Sounds().PlayDelayed(kLong, 1, {.channel = kAmbience});
  Advance(0.9s);
  EXPECT_FALSE(Sounds().IsPlaying(kAmbience));
  Advance(0.2s);
  EXPECT_TRUE(Sounds().IsPlaying(kAmbience));
}

TEST_F(SoundManagerTest, WhatIsUnknownIsLoggedAndMakesNoChannel) {
  Sounds().Play("Kazoo", {.channel = 7});
  EXPECT_EQ(ExpectError("No AudioClip path found for clipName[Kazoo]"), 1);
  // The unknown clip is refused before a source is made for channel 7.
  EXPECT_FALSE(Sounds().GetAudioSources().Contains(7));
  EXPECT_EQ(Sounds().GetSoundLength(""), 0);
  ExpectError("clipName is null or empty!");
  EXPECT_THAT(Sounds().PlayEvent("Parade"), IsEmpty());
  ExpectError("The eventName [Parade] was not found!");
}

TEST_F(SoundManagerTest, AnEventWalksItsVariantsOrJumpsWithoutRepeating) {
  const std::vector<AudioConfig> steps = {{kLong}, {kShort}, {kTrack}};
  const std::vector<std::string> walked = PlayVariants(steps, 6, false);
  EXPECT_EQ(std::set(walked.begin(), walked.end()).size(), 3u);
  // Compares plays 4 to 6 with plays 1 to 3, so the walk may begin at any variant as long as it
  // goes round in the same order.
  EXPECT_TRUE(std::equal(walked.begin() + 3, walked.end(), walked.begin()));

  const std::vector<std::string> jumped = PlayVariants(steps, 30, true);
  EXPECT_EQ(std::ranges::adjacent_find(jumped), jumped.end());
  // A plain walk would also pass the check for neighbours, so this one rules out a sequence that
  // repeats every three plays.
  EXPECT_FALSE(std::equal(jumped.begin() + 3, jumped.end(), jumped.begin()));
  // With a single variant the rule against repeating has to give way, as there is nothing else to
  // pick.
  EXPECT_THAT(PlayVariants({{kShort}}, 2, true), ElementsAre(kShort, kShort));
}

TEST_F(SoundManagerTest, AnEventSkipsAnEmptySoundAndTakesOnlyPositiveOverrides) {
  Sounds().AddAudioEvents(FromJson<Name_AudioEvent>(R"({ "Door": { "simultaneousConfigs": [
      {}, { "stepConfigs": [{ "audioClipId": "MMMMIvo", "volume": 0.5, "pitch": 1.5 }] }] } })"));
  // Of the two sounds the empty one is logged and skipped, which leaves one. The volume of -1 is
  // ignored, so the configured 0.5 stays, while the pitch of 2 replaces 1.5.
  EXPECT_EQ(Sounds().PlayEvent("Door", {.overrideVolume = -1, .overridePitch = 2}).size(), 1u);
  ExpectError("configs list is empty for eventName [Door]");
  EXPECT_EQ(Channel(0).GetVolume(), 0.5f);
  EXPECT_EQ(Channel(0).GetPitch(), 2);
}

TEST_F(SoundManagerTest, MutingTheGameSparesTheOverlaysChannel) {
  Sounds().Play(kShort, {.channel = Constants::EXCLUDE_SOUND_CHANNEL});
  Utils::SetGameSoundMute(true, {Constants::EXCLUDE_SOUND_CHANNEL});
  EXPECT_TRUE(Music().IsMuted());
  // Channel 0 is muted too, although this test plays nothing on it.
  EXPECT_TRUE(Channel(0).IsMuted());
  EXPECT_FALSE(Channel(Constants::EXCLUDE_SOUND_CHANNEL).IsMuted());
}

TEST_F(SoundManagerTest, MusicRunsOnUntilASceneAsksForAnotherTrackOrForSilence) {
  const Shared<AudioClip> track = Sounds().GetAudioClip(kTrack);
  // "Hall" and "Yard" share a track, "Cellar" has an entry without a clip, and "Attic" gets no
  // entry at all. No entry means that the music runs on; an entry without a clip means silence.
  BackgroundMusic::instance->AddAudio({{"Hall", {track, 0.5f}}, {"Yard", {track, 1}}, {"Cellar", {}}});
  for (const char* scene : {"Hall", "Yard", "Attic"}) {
    AddScene(scene, "{}");
    LoadScene(scene);
    EXPECT_TRUE(Music().IsPlaying());
  }
  // One start for three scenes shows that the track was not begun again. As it simply runs on, it
  // also keeps the volume of "Hall", 0.5, and not the 1 given for "Yard".
  EXPECT_THAT(GetSounds(), ElementsAre(kTrack));
  EXPECT_EQ(Music().GetVolume(), 0.5f);

  AddScene("Cellar", "{}");
  LoadScene("Cellar");
  EXPECT_FALSE(Music().IsPlaying());
}

TEST_F(SoundManagerTest, OneInputOrThreeToggleInputsAreTakenPerFrame) {
  using namespace MultiTouchProtection;
  EXPECT_TRUE(TryReceiveInput());
  EXPECT_FALSE(TryReceiveInput());
  Step();
  // The step before has opened a new frame. Three toggles are taken in it and the fourth is
  // refused.
  for (const bool isTaken : {true, true, true, false}) EXPECT_EQ(TryReceiveUIToggleInput(), isTaken);
}

}  // namespace
}  // namespace mivo
