/*
 * Checks how game sounds react to the camera, to mute, to saved data and to each other. A player's
 * volume is its own volume times a factor for its distance from the view; a hub takes that
 * distance from its nearest speaker, and synced players share a position in the clip by link id.
 * Groups of players and speakers are kept in static tables, which objects join and leave as they
 * are switched on and off.
 */
#include "engine/audio/audio_source.h"
#include "game/core/camera/game_camera.h"
#include "game/core/sound/game_sound_hub_speaker_base.h"
#include "game/core/sound/game_synced_sound_player.h"
#include "game/core/utils/view.h"
#include "support/game_test.h"

namespace game {
namespace {

constexpr std::string_view kLoop = "DayAmbience";

// A speaker that makes no sound and notes what its hub tells it, in order.
class RecordingSpeaker : public GameSoundHubSpeakerBase {
 public:
  std::vector<GameSoundHub::ParameterType> heard;

 private:
  void PerformLinkAction(GameSoundHub&, GameSoundHub::ParameterType parameter) override { heard.push_back(parameter); }
};

// Puts a camera into each launch, as the volume depends on where the view is.
class GameSoundTest : public GameTest {
 protected:
  void OnLaunched() override {
    GameTest::OnLaunched();
    Spawn(R"({"from": "Core/GameCamera"})");
  }

  // Creates a player of the named component type and waits a frame, so that it has started before
  // a test uses it. Derived types come back as GameSoundPlayer, which is all the tests need to
  // play, stop and read the source.
  GameSoundPlayer& AddPlayer(std::string_view type = "GameSoundPlayer", std::string_view settings = "{}") {
    SceneObject& object = Spawn(fmt::format(R"({{"components": {{"{}": {}}}}})", type, settings));
    Step();
    return *object.GetComponent<GameSoundPlayer>();
  }
  // Half the view's width: a sound this far from the camera sits right on the edge of the screen.
  static float GetEdge() { return WenzoUtils::GetViewWidth() / 2; }
};

TEST_F(GameSoundTest, FadesAsTheCameraLeaves) {
  GameSoundPlayer& player = AddPlayer();
  GameSoundPlayer& everywhere = AddPlayer("GameSoundPlayer", R"({"_ignoreDistance": true})");
  EXPECT_NEAR(player.Play(kLoop, true, 0.5f), 12, 0.01f);
  everywhere.Play(kLoop, true, 1.5f);
  // Distances are in half views. On the edge 0.5 * 0.8704 = 0.4352 is left, at 1.7 nothing, and
  // the last round shows that the volume returns with the camera. The other player ignores
  // distance, and its 1.5 is capped at 1.
  for (const auto& [edges, factor] : {std::pair{1.0f, 0.8704f}, {-1.7f, 0.0f}, {0.0f, 1.0f}}) {
    GameCamera::Current->SetPosition({edges * GetEdge(), 0});
    EXPECT_NEAR(player.GetAudioSource().GetVolume(), 0.5f * factor, 1e-4f);
    EXPECT_EQ(everywhere.GetAudioSource().GetVolume(), 1);
  }
}

TEST_F(GameSoundTest, ABadNameIsLoggedAndLeavesTheSoundAlone) {
  GameSoundPlayer& player = AddPlayer();
  player.Play(kLoop, true);
  EXPECT_EQ(player.Play(" "), 0);
  ExpectError("clipName is null or white space!");
  EXPECT_EQ(player.Play("Nothing"), 0);
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::EndsWith(": audioClip is null for clipName[Nothing]")));
  // Both failures answer 0 and leave the loop that was already playing untouched.
  EXPECT_TRUE(player.IsPlaying());
}

TEST_F(GameSoundTest, ALoopComesBackWithItsObjectUnlessItWasStopped) {
  GameSoundPlayer& player = AddPlayer();
  player.Play(kLoop, true);
  for (const bool stop : {false, true}) {
    player.GetObject().SetActive(false);
    // Stopped while inactive: the player has to forget the loop then, or switching the object on
    // would start it again.
    if (stop) player.Stop();
    player.GetObject().SetActive(true);
    EXPECT_EQ(player.IsPlaying(), !stop);
  }
}

TEST_F(GameSoundTest, OnlyAPlayingLoopIsRestored) {
  // In order: a playing loop, a loop that was stopped, and a sound that plays once. Only the first
  // is worth restoring.
  for (const auto& [loop, stop] : {std::pair{true, false}, {true, true}, {false, false}}) {
    GameSoundPlayer& player = AddPlayer();
    player.Play(kLoop, loop, 0.4f);
    if (stop) player.Stop();
    GameSoundPlayer& restored = AddPlayer();
    restored.SetPersistentData(player.GetPersistentData(), {});
    ASSERT_EQ(restored.IsPlaying(), loop && !stop);
    // Volume is compared only for the loop that came back.
    if (!restored.IsPlaying()) continue;
    EXPECT_FLOAT_EQ(restored.GetAudioSource().GetVolume(), 0.4f);
  }
}

TEST_F(GameSoundTest, MutingReachesPlayersThatHaveNotPlayedYet) {
  GameSoundPlayer& player = AddPlayer();
  // Mute is set before the first Play, so the player has to take it over when it starts and not
  // merely hear of the change.
  WenzoUtils::SetGameSoundMute(true);
  player.Play(kLoop);
  EXPECT_TRUE(player.GetAudioSource().IsMuted());
}

TEST_F(GameSoundTest, ASyncedPlayerJoinsItsOwnGroupInStep) {
  GameSoundPlayer& drum = AddPlayer("GameSyncedSoundPlayer", R"({"_linkId": "band"})");
  GameSoundPlayer& flute = AddPlayer("GameSyncedSoundPlayer", R"({"_linkId": "band"})");
  GameSoundPlayer& stranger = AddPlayer("GameSyncedSoundPlayer");
  drum.Play(kLoop, true);
  Advance(3.2s);
  flute.Play(kLoop, true);
  stranger.Play(kLoop, true);
  // The flute starts at the drum's 3.2 s instead of 0. The stranger has no link id of its own and
  // starts from the beginning.
  EXPECT_NEAR(flute.GetAudioSource().GetTime(), 3.2f, 0.02f);
  EXPECT_EQ(stranger.GetAudioSource().GetTime(), 0);
}

TEST_F(GameSoundTest, AGroupGoesWithItsLastMemberAndALookupLeavesNoGroup) {
  GameSoundPlayer& drum = AddPlayer("GameSyncedSoundPlayer", R"({"_linkId": "band"})");
  auto& speaker = Spawn("{}").AddComponent<RecordingSpeaker>();
  GameSoundPlayer& hub = AddPlayer("GameSoundHub", R"({"_linkId": "choir"})");
  Step();
  // Makes sure that the groups exist first; otherwise their absence at the end would prove
  // nothing. The speaker was given no link id, so its group is the empty one.
  ASSERT_TRUE(GameSyncedSoundPlayer::All.Contains("band"));
  ASSERT_TRUE(GameSoundHubSpeakerBase::All.Contains(""));
  drum.GetObject().SetActive(false);
  speaker.GetObject().SetActive(false);
  // The hub looks for speakers under "choir", where there are none. The lookup must not leave an
  // empty group behind, or the table of speakers would not be empty below.
  hub.Play(kLoop, true);
  AddPlayer("GameSyncedSoundPlayer", R"({"_linkId": "solo"})").Play(kLoop, true);
  std::vector<std::string> groups;
  for (const auto& [linkId, players] : *GameSyncedSoundPlayer::All) groups.push_back(linkId);
  EXPECT_THAT(groups, testing::ElementsAre("solo"));
  EXPECT_TRUE(GameSoundHubSpeakerBase::All.empty());
}

TEST_F(GameSoundTest, AHubIsHeardThroughItsNearestSpeaker) {
  GameSoundPlayer& hub = AddPlayer("GameSoundHub");
  Spawn("{}", {{}, Vector2(-1.5f * GetEdge(), 0), {}, {}}).AddComponent<RecordingSpeaker>();
  auto& nearest = Spawn("{}", {{}, Vector2(GetEdge(), 0), {}, {}}).AddComponent<RecordingSpeaker>();
  Step();
  hub.Play(kLoop, true);
  // The same factor as for a plain player one half view away, so the speaker at 1.5 half views
  // does not count.
  EXPECT_NEAR(hub.GetAudioSource().GetVolume(), 0.8704f, 1e-4f);
  hub.Stop();
  EXPECT_THAT(nearest.heard, testing::ElementsAre(GameSoundHub::ParameterType::On, GameSoundHub::ParameterType::Off));
}

}  // namespace
}  // namespace game
