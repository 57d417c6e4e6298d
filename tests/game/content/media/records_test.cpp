/*
 * Covers records and the devices that play them: a player with an open turntable, a gramophone, a
 * wall-type fixture and a radio. A record must be tapped out of its sleeve before the turntable
 * takes it. While it plays, the real record is kept far above the scene and the turntable shows a
 * sprite in its place, so the tests use heights to tell whether it is in or out. Saved data names
 * a record by scene guid, and a map of scene objects turns that guid back into the record.
 */
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/content/media/level_music_record.h"
#include "game/content/media/level_music_record_player.h"
#include "game/content/media/level_music_record_player_handler.h"
#include "game/content/media/level_radio.h"
#include "game/core/persistence/pd_scene_object.h"
#include "game/core/persistence/scene_object_map.h"
#include "game/core/sound/game_sound_player.h"
#include "game/level/level_utils.h"
#include "support/level_test.h"

namespace game {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

class RecordsTest : public LevelTest {
 protected:
  // The pieces are joined as plain strings and not formatted, so more uses single braces. It must
  // start with a comma, as it follows the last record.
  void EnterWithPlayer(std::string_view more = {}) {
    Enter(std::string(R"({"from": "Furniture/RecordPlayer", "position": [3, -2.5]},
             {"from": "Toys/RecordSky", "position": [-3, -3.5]},
             {"from": "Toys/RecordCoral", "position": [-5, -3.5]})") +
          std::string(more));
    TakeSounds();
  }
  // Aims 0.1 above the turntable, at the place where a record is let go.
  static Vector2 Turntable() { return Find("RecordPlayer/Turntable")->GetPosition() + Vector2(0, 0.1f); }
  static RecordTurntable& Player() {
    return Find<LevelMusicRecordPlayerHandler>("RecordPlayer/Turntable")->GetTurntable();
  }
  static LevelMusicRecord& Record(std::string_view name) { return *Find<LevelMusicRecord>(name); }
  static bool IsSounding(std::string_view path) { return Find<GameSoundPlayer>(path)->IsPlaying(); }
  // The tap takes the record out of its sleeve, and settling lets that finish before the drop. A
  // record already out would be tapped again, so call this once per record.
  void OpenAndPutOn(std::string_view name) {
    Tap(std::string(name));
    Settle();
    Drop(name, Turntable());
  }
};

TEST_F(RecordsTest, OnlyARecordOutOfItsSleevePlaysOnThePlayer) {
  EnterWithPlayer();
  Drop("RecordSky", Turntable());
  EXPECT_FALSE(Player().GetCurrentRecord());
  // Refused in its sleeve, the record drops past the player down to the floor.
  EXPECT_LE(Record("RecordSky").GetObject().GetPosition().y, kFloorTop);

  OpenAndPutOn("RecordSky");
  // Compares addresses, so it must be this very record and not another of the same kind.
  EXPECT_EQ(Player().GetCurrentRecord(), &Record("RecordSky"));
  EXPECT_TRUE(Player().IsOn());
  EXPECT_TRUE(IsSounding("RecordPlayer/Turntable"));
  EXPECT_THAT(TakeSounds(), Contains("Song_Sunny"));
  EXPECT_EQ(Find<SpriteRenderer>("RecordPlayer/Turntable/Record")->GetSprite()->GetName(), "turning_sky");
}

TEST_F(RecordsTest, ASecondRecordDropsTheFirstAtTheTurntableAndPlays) {
  EnterWithPlayer();
  OpenAndPutOn("RecordSky");
  OpenAndPutOn("RecordCoral");
  Settle();
  EXPECT_EQ(Player().GetCurrentRecord(), &Record("RecordCoral"));
  EXPECT_TRUE(Player().IsOn());
  EXPECT_THAT(TakeSounds(), Contains("Song_Bouncy"));
  EXPECT_NEAR(Record("RecordSky").GetObject().GetPosition().x, Turntable().x, 1.5f);
  // A record in use is parked above y = 100, so this shows that the first one has really come back
  // into the scene.
  EXPECT_LT(Record("RecordSky").GetObject().GetPosition().y, 100);
}

TEST_F(RecordsTest, TappingTheRecordSwitchesTheMusicAndDraggingItOffStopsIt) {
  EnterWithPlayer();
  OpenAndPutOn("RecordSky");
  Tap("RecordPlayer/Turntable/Record");
  // Leaves time for the record to finish moving after the tap, so its local height is back at 0.
  Advance(0.6s);
  EXPECT_FALSE(Player().IsOn());
  EXPECT_FALSE(IsSounding("RecordPlayer/Turntable"));
  EXPECT_NEAR(Find("RecordPlayer/Turntable/Record")->GetLocalPosition().y, 0, 1e-4);
  Tap("RecordPlayer/Turntable/Record");
  EXPECT_TRUE(Player().IsOn());

  Drag("RecordPlayer/Turntable/Record", app::Target::InWorld({-4, kFloorY}));
  Settle();
  EXPECT_FALSE(Player().GetCurrentRecord());
  EXPECT_FALSE(Player().IsOn());
  EXPECT_FALSE(IsSounding("RecordPlayer/Turntable"));
  EXPECT_NEAR(Record("RecordSky").GetObject().GetPosition().x, -4, 1);
  // Empty, a tap does nothing.
  Player().ToggleMusic();
  EXPECT_FALSE(Player().IsOn());
}

TEST_F(RecordsTest, APlayerSavedWhilePlayingPlaysTheSameRecordAfterAVisit) {
  EnterWithPlayer();
  OpenAndPutOn("RecordSky");
  Revisit();
  EXPECT_EQ(Player().GetCurrentRecord(), &Record("RecordSky"));
  EXPECT_TRUE(Player().IsOn());
  // If it came back in its sleeve, it would contradict the rule that a turntable takes open
  // records only.
  EXPECT_TRUE(Record("RecordSky").IsOpen());
  EXPECT_TRUE(IsSounding("RecordPlayer/Turntable"));
}

TEST_F(RecordsTest, AGramophoneAndAFixturePlayTheRecordThatTheirDataNames) {
  EnterWithPlayer(R"(, {"from": "Toys/Gramophone", "position": [-8, -3.5]},
                       {"name": "Fixture", "from": "Fixtures/RecordPlayer", "position": [8, -2.5]})");
  PDSceneObject& identity = *Record("RecordSky").GetPDSceneObject();
  const std::string guid = identity.EnsureSceneGuid();
  SceneObjectMap objects;
  objects.Set(identity);
  auto& gramophone = *Find<LevelGramophone>("Gramophone");
  // Adds the record entry to the gramophone's present data, so its other saved values remain as
  // they are. The entry holds whether it was playing and the guid of its record.
  const auto dataNaming = [&gramophone](LevelMusicRecordPlayerPD record) {
    return PDUtils::AddData(gramophone.GetPersistentData(), record);
  };
  // The data says that it was playing, but the guid matches nothing in the map. The gramophone
  // must stay empty and off, and a tap cannot start it.
  gramophone.SetPersistentData(dataNaming({true, "missing"}), objects);
  EXPECT_FALSE(gramophone.GetTurntable().GetCurrentRecord());
  Tap("Gramophone");
  EXPECT_FALSE(gramophone.GetTurntable().IsOn());

  gramophone.SetPersistentData(dataNaming({true, guid}), objects);
  EXPECT_TRUE(gramophone.GetTurntable().IsOn());
  EXPECT_TRUE(IsSounding("Gramophone"));
  Tap("Gramophone");
  EXPECT_FALSE(gramophone.GetTurntable().IsOn());

  auto& fixture = *Find<LevelMusicRecordPlayer>("Fixture");
  // Saved as not playing, the fixture takes the record but stays silent until it is tapped.
  fixture.SetPersistentData(PDUtils::AddData({}, LevelMusicRecordPlayerPD{false, guid}), objects);
  EXPECT_EQ(fixture.GetTurntable().GetCurrentRecord(), &Record("RecordSky"));
  EXPECT_FALSE(fixture.GetTurntable().IsOn());
  Tap("Fixture");
  EXPECT_TRUE(fixture.GetTurntable().IsOn());
}

TEST_F(RecordsTest, AGramophoneThatIsThrownAwayLetsItsRecordFallWhereItWas) {
  EnterWithPlayer(R"(, {"from": "Toys/Gramophone", "position": [-8, -3.5]})");
  PDSceneObject& identity = *Record("RecordSky").GetPDSceneObject();
  SceneObjectMap objects;
  objects.Set(identity);
  auto& gramophone = *Find<LevelGramophone>("Gramophone");
  gramophone.SetPersistentData(
      PDUtils::AddData(gramophone.GetPersistentData(), LevelMusicRecordPlayerPD{true, identity.EnsureSceneGuid()}),
      objects);
  // Confirms that the record is parked out of sight first; without this, finding it low down later
  // would prove little.
  ASSERT_GT(Record("RecordSky").GetObject().GetPosition().y, 100);

  LevelUtils::DestroyLevelItem(&gramophone, false);
  Settle();
  const Vector2 record = Record("RecordSky").GetObject().GetPosition();
  // The record lands near x = -8, where the gramophone stood, and does not vanish along with its
  // holder.
  EXPECT_NEAR(record.x, -8, 1);
  EXPECT_LT(record.y, 0);
}

TEST_F(RecordsTest, ARadioPlaysTheStationTuneAndIsOnAfterAVisit) {
  Enter(R"({"from": "Fixtures/OldRadio", "position": [0, 0]})");
  Tap("OldRadio");
  EXPECT_THAT(TakeSounds(), Contains("Train Station Loop"));
  EXPECT_EQ(Find<SpriteRenderer>("OldRadio")->GetSprite()->GetName(), "on");
  // The radio must return both switched on and sounding.
  Revisit();
  EXPECT_TRUE(Find<LevelRadio>("OldRadio")->IsOn());
  EXPECT_TRUE(IsSounding("OldRadio"));
}

}  // namespace
}  // namespace game
