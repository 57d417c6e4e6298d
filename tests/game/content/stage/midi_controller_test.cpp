/*
 * Presses the buttons of a music pad and checks what the speaker plays, along with the looks of
 * the pad, the star sign and the speaker's rings. The pad and the pedal both point at the same
 * speaker: the pad chooses its loop, the pedal bends its pitch. The number of the pressed button
 * is saved, so the last tests revisit the level or load a number that does not fit.
 */
#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "game/content/stage/level_midi_controller.h"
#include "game/core/sound/game_sound_player.h"
#include "support/level_test.h"

namespace game {
namespace {

// The pad's component is added to a child of the desk, and "/Speaker" is a path from the root, so
// the pad finds a speaker outside its own desk.
constexpr std::string_view kDesk = R"(
  {"name": "Speaker", "from": "Stage/Speaker", "position": [-4, -3]},
  {"name": "MusicDesk", "from": "Stage/MusicDesk", "position": [0, -3], "children": [
    {"name": "Pad", "components": {"LevelMidiController": {"_speaker": "/Speaker"}}}]},
  {"name": "Pedal", "from": "Stage/Pedal", "position": [3, -4], "components": {"LevelMidiControllerSpeakerPedal": {"_speaker": "/Speaker"}}},
  {"name": "Sign", "from": "Stage/StarSign", "position": [0, 1]})";

class MidiControllerTest : public testing_support::LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    Enter(kDesk);
  }
  void PressButton(std::string_view button) {
    Tap(fmt::format("Pad/{}", button));
    Step();
  }
  static bool IsLit(std::string_view button) {
    return Find<LevelMidiControllerButton>(fmt::format("Pad/{}", button))->IsPressed();
  }
  static std::string Look(std::string_view path) { return Find<SpriteRenderer>(path)->GetSprite()->GetName(); }
  static GameSoundPlayer& SpeakerSound() { return *Find<GameSoundPlayer>("Speaker"); }
  // An empty name means silence. The clip is read only while something plays.
  static std::string Loop() {
    return SpeakerSound().IsPlaying() ? SpeakerSound().GetAudioSource().GetClip()->GetName() : "";
  }
};

TEST_F(MidiControllerTest, EachButtonPlaysItsLoopAndTheLitOneStopsTheMusic) {
  PressButton("Coral");
  EXPECT_EQ(Loop(), "Midi_Z2B4L1_Pop");
  // Coral is not pressed again first: the new button has to put out the old one and replace its
  // loop.
  PressButton("Leaf");
  EXPECT_EQ(Loop(), "Midi_Z2B4L1_Dream");
  EXPECT_FALSE(IsLit("Coral"));
  EXPECT_TRUE(IsLit("Leaf"));
  EXPECT_EQ(Look("Pad"), "pad_on");
  EXPECT_EQ(Look("Sign"), "on");
  EXPECT_TRUE(Find("Speaker/BigRing")->IsActiveSelf());

  PressButton("Leaf");
  EXPECT_EQ(Loop(), "");
  EXPECT_FALSE(IsLit("Leaf"));
  EXPECT_EQ(Look("Pad"), "pad_off");
  EXPECT_EQ(Look("Sign"), "off");
  EXPECT_FALSE(Find("Speaker/BigRing")->IsActiveSelf());
  // A ring hidden in the middle of a beat must not keep its swollen size for the next time it is
  // shown.
  EXPECT_EQ(Find("Speaker/BigRing")->GetLocalScale(), Vector2(1, 1));
}

TEST_F(MidiControllerTest, TheRingsBeatTwiceAndRest) {
  PressButton("Sun");
  const auto scale = [] { return Find("Speaker/BigRing")->GetLocalScale().x; };
  // The samples fall about 0.1, 0.25, 0.55 and 0.85 seconds after the press: in a beat, at rest,
  // still at rest, and in the next round of beats.
  Advance(0.1s);
  EXPECT_GT(scale(), 1.05f);
  Advance(0.15s);
  const float resting = scale();
  Advance(0.3s);
  EXPECT_FLOAT_EQ(scale(), resting) << "resting";
  Advance(0.3s);
  EXPECT_GT(scale(), resting) << "beating again";
}

TEST_F(MidiControllerTest, ThePedalBendsThePitchOnlyWhileItIsHeld) {
  PressButton("Sky");
  Press("Pedal");
  Step();
  EXPECT_FLOAT_EQ(SpeakerSound().GetAudioSource().GetPitch(), LevelMidiControllerSpeaker::kBentPitch);
  Release();
  Step();
  EXPECT_FLOAT_EQ(SpeakerSound().GetAudioSource().GetPitch(), 1);
}

TEST_F(MidiControllerTest, ThePressedButtonsLoopStartsAgainOnTheNextVisit) {
  PressButton("Sun");
  Revisit();
  EXPECT_TRUE(IsLit("Sun"));
  EXPECT_EQ(Loop(), "Midi_Z2B4L1_Funk");
  // Sun has position 2, and this number is what the saved data holds.
  EXPECT_EQ(Find<LevelMidiController>("Pad")->GetClickedButtonPosition(), 2);
}

TEST_F(MidiControllerTest, ASavedButtonThatThePadLacksIsLoggedAndPlaysNothing) {
  // No button of the pad has position 5. The bad number is logged once and no loop starts.
  Find<LevelMidiController>("Pad")->SetPersistentData(PDUtils::AddData({}, LevelMidiControllerPD{5}), {});
  EXPECT_EQ(ExpectError("Index out of bounds!"), 1);
  EXPECT_EQ(Loop(), "");
}

}  // namespace
}  // namespace game
