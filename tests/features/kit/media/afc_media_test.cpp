/*
 * Runs the kit's text, sound, picture, video and template components inside a launched game. The
 * fixture installs feature data as JSON, and the components with a `_key` or `_videoKey` look
 * their content up in it. Their template events call KitProbe.Hit, so KitProbe::Hits tells which
 * events fired and in what order. Data has to be in place before the spawn of an object that reads
 * it. Failures show as logged errors, which a test claims by their text with ExpectError.
 */
#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/video/video_player.h"
#include "features/addressables/addressables_cloud_data.h"
#include "features/addressables/addressables_feature_base.h"
#include "features/kit/kit_probe.h"
#include "features/kit/media/afc_button_text.h"
#include "features/kit/media/afc_instantiate_asset_handler.h"
#include "features/kit/media/afc_mute_while_enabled.h"
#include "features/kit/media/afc_texture_components.h"
#include "features/kit/media/afc_video_components.h"
#include "features/media/video_component.h"
#include "support/game_test.h"
#include "support/loopback_server.h"
#include "support/media.h"

namespace mivo {
namespace {

using ::testing::ElementsAre;

/// A feature screen's pieces, with the feature data that a screen being built sees.
class KitMediaTest : public testing_support::GameTest {
 protected:
  // The canvas is spawned after the empty scene has loaded, so that it stands in the scene the
  // test uses.
  void OnLaunched() override {
    GameTest::OnLaunched();
    LoadScene(kEmptyScene);
    _canvas = Spawn(R"({"name": "Canvas", "canvas": {}})");
    // `title` exists in Hebrew alone and `hint` in English alone, so the key decides which
    // language a text is found in. Inside this raw string `\\n` reaches the component as a
    // backslash and an n, not as a line break. `voice` holds a marker instead of an address, while
    // `song` holds an address.
    SetData(R"({"localization_texts": {"he": {"title": "שלום עולם"}, "en": {"hint": "Tap\\nhere"}},
                "localization_audios": {"voice": "USE_LOCAL", "song": "https://127.0.0.1:9/song.wav"}})");
  }

  static void SetData(std::string_view json) {
    *AddressablesFeatureBase::CurrentData = MakeShared<AddressablesCloudData>(Json::parse(json), false);
  }

  SceneObject& SpawnUi(std::string_view json) { return Spawn(json, {.parent = _canvas}); }

  Ref<SceneObject> _canvas;
};

TEST_F(KitMediaTest, ALocalizedTextBreaksItsLinesAndMirrorsItsRowInHebrew) {
  SpawnUi(R"({"name": "Row", "rect": [300, 50], "components": {"HorizontalLayout": {},
      "AFCFlipLocalizedLayout": {}, "KitProbe": {}}, "children": [
      {"name": "First", "rect": [100, 50]}, {"name": "Second", "rect": [100, 50]},
      {"name": "Title", "rect": [100, 50], "text": {"text": "Built in"}, "components": {"AFCLocalizedText": {
        "_key": "title", "_onTextSetEvent": [{"target": "/", "call": "AFCFlipLocalizedLayout.OnSetText"},
                                            {"target": "/", "call": "KitProbe.Hit"}]}}}]})");
  // The probe's entry has no `with`, so what it records is the event's own argument, the language
  // in which the text was found. The flip component gets the same argument and decides by it.
  EXPECT_THAT(*KitProbe::Hits, ElementsAre("he"));
  const std::vector<Ref<SceneObject>> children = Find("Canvas/Row")->GetChildren();
  // Title is the last of three children in the template and the first one now.
  EXPECT_EQ(children.front()->GetName(), "Title") << "the row reads from the right";

  SpawnUi(R"({"name": "Other", "rect": [300, 50], "components": {"HorizontalLayout": {},
      "AFCFlipLocalizedLayout": {}}, "children": [{"name": "First", "rect": [100, 50]},
      {"name": "Hint", "rect": [100, 50], "text": {}, "components": {"AFCLocalizedText": {
        "_key": "hint", "_onTextSetEvent": [{"target": "/", "call": "AFCFlipLocalizedLayout.OnSetText"}]}}}]})");
  // The two characters from the data have become a real line break. The text was found in English,
  // so the row below keeps the template's order.
  EXPECT_EQ(Find<Text>("Other/Hint")->GetText(), "Tap\nhere");
  EXPECT_EQ(Find("Canvas/Other")->GetChildren().front()->GetName(), "First");
}

TEST_F(KitMediaTest, AKeyWithoutTextKeepsTheBuiltInText) {
  // The key is in neither language, so the component logs the key and leaves the label as the
  // template wrote it.
  SpawnUi(R"({"name": "Label", "rect": [100, 50], "text": {"text": "Built in"},
      "components": {"AFCLocalizedText": {"_key": "missing"}}})");
  EXPECT_EQ(ExpectError("localizedText is null or empty! key[missing]"), 1);
  TakeErrors();
  EXPECT_EQ(Find<Text>("Label")->GetText(), "Built in");
}

TEST_F(KitMediaTest, AudioMarkedUseLocalPlaysTheAppsClipAndAFallbackScreenNeverDownloads) {
  SceneObject& voice = Spawn(R"({"name": "Voice", "components": {"KitProbe": {}, "AFCAudio": {"_key": "voice",
      "_localAudioName": "Music Meadow", "_callType": 2,
      "_onPlayEvent": [{"target": "/", "call": "KitProbe.Hit", "with": "played"}]}}})");
  Step();
  // The template lists no AudioSource; it comes with AFCAudio.
  EXPECT_TRUE(voice.GetComponent<AudioSource>()->IsPlaying());
  EXPECT_THAT(*KitProbe::Hits, ElementsAre("played"));

  // The data gives `song` an address, but under a parent with AFCFallbackHandler the named local
  // clip is used. One step is enough for it to play, with no wait for the network.
  Spawn(R"({"name": "Fallback", "components": {"AFCFallbackHandler": {}}, "children": [
      {"name": "Song", "components": {"AFCAudio": {"_key": "song", "_localAudioName": "Music Meadow",
                                                   "_callType": 2}}}]})");
  Step();
  EXPECT_TRUE(Find<AudioSource>("Fallback/Song")->IsPlaying()) << "its own clip, not the server's";
}

TEST_F(KitMediaTest, APictureOfTheLibraryNeedsAGameOfTheCatalogue) {
  SpawnUi(R"({"name": "Cover", "rect": [60, 40], "image": {}, "components": {"TextureComponent": {"_image": "."},
      "AFCTextureComponentFromLibrary": {"_callType": 1, "_textureComponent": ".", "_gameId": 999}}})");
  // The failed lookup is logged in two wordings. The count is checked for the first, and the
  // second is just claimed.
  EXPECT_EQ(ExpectError("There is no game found with gameId[999]"), 1);
  ExpectError("No game found for gameId[999]");
}

TEST_F(KitMediaTest, AVideoByKeyTellsThatItIsReadyAndWhenItEnds) {
  // Declared first and kept until the test ends, because the player loads its video from this
  // server.
  testing_support::LoopbackServer server;
  // This replaces the fixture's data as a whole. The address of the video sits among the localized
  // texts, under the same key that `_videoKey` names.
  SetData(fmt::format(R"({{"localization_texts": {{"en": {{"trailer": "{}"}}}}, "localization_audios": {{}}}})",
                      server.Serve("/trailer.mp4", testing_support::MakeTestVideo(0.5f))));
  // `_isPlayWhenPrepared` is false, so playback starts through the second entry of
  // `_onLoadSuccess`, which calls PlayVideo after the probe has recorded "ready".
  SpawnUi(R"({"name": "Trailer", "rect": [40, 20], "components": {"KitProbe": {}, "RawImage": {}, "VideoPlayer": {},
      "VideoComponent": {"_videoImage": ".", "_videoPlayer": "."},
      "AFCVideoComponentFromKey": {"_callType": 3, "_videoComponent": ".", "_videoKey": "trailer",
        "_isPlayWhenPrepared": false,
        "_onLoadSuccess": [{"call": "KitProbe.Hit", "with": "ready"}, {"call": "AFCVideoComponentBase.PlayVideo"}],
        "_onEndPointReach": [{"call": "KitProbe.Hit", "with": "end"}]}}})");
  WaitUntil([] { return !KitProbe::Hits.empty(); });
  EXPECT_THAT(*KitProbe::Hits, ElementsAre("ready"));
  // Loading was waited for above; here the half second of video has to play out, with two seconds
  // as the limit.
  AdvanceUntil([] { return KitProbe::Hits.size() == 2; }, 2s);
  EXPECT_THAT(*KitProbe::Hits, ElementsAre("ready", "end"));
}

TEST_F(KitMediaTest, AColourSetIgnoresIndexesOutsideIt) {
  SceneObject& dot = SpawnUi(R"({"name": "Dot", "rect": [10, 10], "image": {},
      "components": {"AFCGraphicColorSetter": {"_colors": ["#ff0000", "#00ff00"]}}})");
  auto& colors = *dot.GetComponent<AFCGraphicColorSetter>();
  colors.SetColor(1);
  EXPECT_EQ(dot.GetComponent<Graphic>()->GetColor(), Color(0, 1, 0));
  colors.SetColor(-1);
  colors.SetColor(2);
  // Two calls, one message: index 2 equals the length of the set and is logged, while -1 is
  // ignored without this text. Neither changes the colour.
  EXPECT_EQ(ExpectError("_colors.Length <= index!"), 1);
  EXPECT_EQ(dot.GetComponent<Graphic>()->GetColor(), Color(0, 1, 0));
}

TEST_F(KitMediaTest, ASubTemplateIsMadeOnceAndOnlyFromInsideItsFolder) {
  // The handler looks below "MivoCore/AF/", so the `_localPath` "Test/Badge" finds this template.
  AddTemplate("MivoCore/AF/Test/Badge", R"({"name": "Badge"})");
  SceneObject& slot = Spawn(R"({"name": "Slot", "components": {"KitProbe": {}, "AFCInstantiateAssetHandler": {
      "_localPath": "Test/Badge", "_onAssetLoaded": [{"target": "/", "call": "KitProbe.Hit"}]}}})");
  auto& handler = *slot.GetComponent<AFCInstantiateAssetHandler>();
  handler.UseLocalAsset = true;
  handler.PerformAction();
  // The repeated call must not add a second child, so a handler may be triggered again without
  // harm to the slot.
  handler.PerformAction();
  EXPECT_EQ(slot.GetChildren().size(), 1u);

  // The two steps up would lead from "MivoCore/AF/" to "Level/Secret". The handler logs an error
  // and makes no child.
  SceneObject& escape = Spawn(R"({"name": "Escape", "components": {"AFCInstantiateAssetHandler": {
      "_localPath": "../../Level/Secret"}}})");
  escape.GetComponent<AFCInstantiateAssetHandler>()->UseLocalAsset = true;
  escape.GetComponent<AFCInstantiateAssetHandler>()->PerformAction();
  EXPECT_EQ(ExpectError("leaves its folder"), 1);
  EXPECT_TRUE(escape.GetChildren().empty());

  // UseLocalAsset is not set here and the template gives no asset reference. Call type 1 acts
  // during the spawn, so the error is there at once.
  Spawn(R"({"name": "Remote", "components": {"AFCInstantiateAssetHandler": {"_callType": 1}}})");
  EXPECT_EQ(ExpectError("_assetReference is nul!"), 1);
}

TEST_F(KitMediaTest, ShowingAQuietScreenTwiceGivesBackOnlyTheSoundItTook) {
  const auto video = [&](std::string_view name) {
    return SpawnUi(fmt::format(R"({{"name": "{}", "rect": [40, 20], "components": {{"RawImage": {{}},
        "VideoPlayer": {{}}, "VideoComponent": {{"_videoImage": ".", "_videoPlayer": "."}}}}}})",
                               name))
        .GetComponent<VideoPlayer>();
  };
  const Ref<VideoPlayer> trailer = video("Trailer");
  // The library's own kind of video component has to be silenced as well, not just VideoComponent.
  const Ref<VideoPlayer> libraryTrailer =
      SpawnUi(R"({"name": "LibraryTrailer", "rect": [40, 20], "components": {"RawImage": {}, "VideoPlayer": {},
          "LibraryVideoComponent": {"_videoImage": ".", "_videoPlayer": "."}}})")
          .GetComponent<VideoPlayer>();
  const Ref<VideoPlayer> alreadyQuiet = video("AlreadyQuiet");
  // Muted before the screen is shown, so the screen has no sound to take from it and none to give
  // back.
  alreadyQuiet->SetMute(true);
  // Spawned inactive, so that muting begins with the first SetActive(true) below. `_exclude` names
  // the screen's own video, which keeps its sound.
  SceneObject& screen = SpawnUi(R"({"name": "Screen", "active": false,
      "components": {"AFCMuteVideoComponentsWhileEnabled": {"_exclude": "Own"}},
      "children": [{"name": "Own", "rect": [40, 20], "components": {"RawImage": {}, "VideoPlayer": {},
                    "VideoComponent": {"_videoImage": ".", "_videoPlayer": "."}}}]})");
  const Ref<VideoPlayer> own = Find<VideoPlayer>("Screen/Own");
  // The second round would show a record left over from the first. A screen that unmuted whatever
  // it found on hiding would fail at the player that was quiet from the start.
  for (int time = 0; time < 2; ++time) {
    screen.SetActive(true);
    EXPECT_TRUE(trailer->IsMuted());
    EXPECT_TRUE(libraryTrailer->IsMuted());
    EXPECT_FALSE(own->IsMuted());
    screen.SetActive(false);
    EXPECT_FALSE(trailer->IsMuted());
    EXPECT_FALSE(libraryTrailer->IsMuted());
    EXPECT_TRUE(alreadyQuiet->IsMuted());
  }
}

}  // namespace
}  // namespace mivo
