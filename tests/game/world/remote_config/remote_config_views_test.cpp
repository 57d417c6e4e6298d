#include <nlohmann/json.hpp>

#include "cloud/client/cloud_test.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/content.h"
#include "engine/ui/raw_image.h"
#include "framework/sound/sound_manager.h"
#include "game/core/utils/wenzo_constants.h"
#include "game/world/remote_config/wenzo_game_update_popup.h"
#include "game/world/remote_config/wenzo_game_update_widget.h"
#include "game/world/remote_config/wenzo_remote_config_manager.h"
#include "game/world/remote_config/world_building_remote_config_view.h"

namespace game {
namespace {

using Item = ConfigData::ZoneBuildingItem;
using Call = testing_support::CloudStandIn::Call;

/// The marks of three buildings and the update widget, against the stand-in's configuration: the treetop has an
/// update, the campsite is open to play and the cabin is not named.
class RemoteConfigViewsTest : public CloudTest {
 protected:
  void SetUp() override {
    // The library's screens come from there once the device is known.
    _cloud.OfferContent(Content::BesideProgram("remote-content/bundles").string());
    CloudTest::SetUp();
  }
  void OnLaunched() override {
    CloudTest::OnLaunched();
    for (const auto& [name, type] :
         {std::pair{"Treetop", "Treetop_Z2B3"}, {"Campsite", "Campsite_Z2B1"}, {"Cabin", "Cabin_Z2B5"}}) {
      // The doubled braces are the formatter's way to write a single one. Only the two single
      // pairs take the name and the building type.
      Spawn(fmt::format(R"({{"name": "{}", "from": "World/RemoteConfigMark",
                 "components": {{"WorldBuildingRemoteConfigView": {{"_worldBuildingType": "{}"}}}}}})",
                        name, type));
    }
    SceneObject& canvas = Spawn(R"({"name": "Hud", "canvas": {}})");
    Spawn(
        R"({"name": "Widget", "rect": [150, 150], "components": {"WenzoGameUpdateWidget": {"_rawImage": "Icon", "_button": "Icon"}},
              "children": [{"name": "Icon", "active": false, "button": {}, "components": {"RawImage": {}}}]})",
        {.parent = canvas});
    Step();
  }

  /// Which of playable, early access, under construction and update show, as four letters.
  static std::string Marks(std::string_view building) {
    // The letters keep the order of the list below, so "--xx" means under construction with an
    // update. Early access lies under the playable mark and is asked for its state in the
    // hierarchy, so it can only show together with its parent.
    std::string shown;
    for (const std::string_view marker : {"Playable", "Playable/EarlyAccess", "UnderConstruction", "Update"}) {
      shown += Find(fmt::format("{}/{}", building, marker))->IsActiveInHierarchy() ? "x" : "-";
    }
    return shown;
  }
  static WorldBuildingRemoteConfigView& View(std::string_view building) {
    return *Find<WorldBuildingRemoteConfigView>(building);
  }
  // Calls the handler directly with an empty event, so the mark needs no place on the screen, and
  // a hidden mark can be tapped as well.
  static void TapMark(std::string_view building) { View(building).OnPointerClick({}); }
  void WaitForTheConfig() {
    WaitUntil([] {
      const ConfigData& data = WenzoRemoteConfigManager::Instance->Data();
      // The size is checked first, so the two items are not touched before they exist. The first
      // must have both icon and cover, the second only its cover, as it has no icon to wait for.
      return data.zoneBuildingItems.size() == 2 && data.zoneBuildingItems[0].IsReady(true) &&
             data.zoneBuildingItems[1].IsReady(false);
    });
    // Gives the views a frame to take up the pictures before a test looks at them.
    Step();
  }
  // Finds a hidden popup too, so a null result means that none has been made yet, not that it is
  // closed.
  static Ref<WenzoGameUpdatePopup> Popup() { return Scenes::FindFirst<WenzoGameUpdatePopup>(Include::Inactive); }
  static Ref<AudioSource> Ambience() {
    return SoundManager::instance->GetAudioSources().GetOr(WenzoConstants::SoundChannels::BACKGROUND_MUSIC);
  }
};

TEST_F(RemoteConfigViewsTest, AMarkShowsOnceTheBuildingsCoverHasCome) {
  EXPECT_EQ(Marks("Treetop"), "----");
  // A mark without data must ignore the tap and not even create the popup.
  TapMark("Treetop");
  EXPECT_FALSE(Popup()) << "nothing is applied yet";
  WaitForTheConfig();
  EXPECT_EQ(Marks("Treetop"), "--xx");
  EXPECT_EQ(Marks("Campsite"), "xx--");
  EXPECT_EQ(Marks("Cabin"), "----");

  // A later view finds what came before it.
  Spawn(R"({"name": "Late", "from": "World/RemoteConfigMark",
            "components": {"WorldBuildingRemoteConfigView": {"_worldBuildingType": "Campsite_Z2B1"}}})");
  Step(2);
  EXPECT_EQ(Marks("Late"), "xx--");
}

TEST_F(RemoteConfigViewsTest, EveryTypeHasItsMarks) {
  const std::pair<Item::Type, std::string_view> cases[] = {{Item::Type::Playable, "xx--"},
                                                           {Item::Type::UnderConstruction, "--x-"},
                                                           {Item::Type::UpdateAvailable, "--xx"},
                                                           {Item::Type::EarlyAccess, "xx--"},
                                                           {Item::Type::None, "--x-"}};
  for (const auto& [type, marks] : cases) {
    // The cabin is used because the configuration does not name it, so nothing that arrives can
    // replace the item set here. A type of None falls back to the mark for under construction and
    // logs an error.
    View("Cabin").SetRemoteData(Item{.id = 3, .type = type});
    EXPECT_EQ(Marks("Cabin"), marks) << ToString(type);
  }
  EXPECT_EQ(ExpectError("No case found for type[None]"), 1);
  TapMark("Cabin");
  EXPECT_EQ(ExpectError("No case found for type[None]"), 1) << "a tap on a mark that is no update";
  EXPECT_FALSE(Popup());
}

TEST_F(RemoteConfigViewsTest, TheUpdatesMarkOpensThePopupWhichRestsTheAmbienceWhileItIsShown) {
  SoundManager::instance->Play("DayAmbience",
                               {.channel = WenzoConstants::SoundChannels::BACKGROUND_MUSIC, .loop = true});
  Step();
  // A missing item is refused with an error, yet the popup exists afterwards, which is why it can
  // be hidden below. The music must not stop before the item has been checked.
  WenzoGameUpdatePopup::Show(nullptr);
  EXPECT_EQ(ExpectError("item is null!"), 1);
  EXPECT_TRUE(Ambience()->IsPlaying()) << "a refused item leaves the ambience playing";
  Popup()->Hide();

  WaitForTheConfig();
  TapMark("Treetop");
  ASSERT_TRUE(Popup());
  EXPECT_TRUE(Popup()->GetObject().IsActiveSelf());
  EXPECT_FALSE(Ambience()->IsPlaying());
  EXPECT_TRUE(Find<RawImage>("Shade/Content/Screen/Cover")->GetTexture()) << "the cover, while the video prepares";
  Popup()->Hide();
  EXPECT_TRUE(Ambience()->IsPlaying());
  TapMark("Treetop");
  EXPECT_FALSE(Ambience()->IsPlaying());
  // Closes the popup without calling Hide. The music has to come back here too, so resuming it
  // must not depend on Hide alone.
  Popup()->GetObject().SetActive(false);
  EXPECT_TRUE(Ambience()->IsPlaying()) << "by any means";
}

TEST_F(RemoteConfigViewsTest, TheWidgetShowsTheFirstItemsIconAndPresentsIt) {
  Find<WenzoGameUpdateWidget>("Widget")->OnClick();
  EXPECT_EQ(ExpectError("item is null!"), 1) << "nothing was shown yet";
  // The popup has been made by the refused click but must stay inactive.
  EXPECT_FALSE(Popup()->GetObject().IsActiveSelf());
  WaitForTheConfig();
  // The icon is spawned inactive, so finding it active shows that the widget took up the first
  // item.
  ASSERT_TRUE(Find("Widget/Icon")->IsActiveSelf());
  EXPECT_EQ(Find<RawImage>("Widget/Icon")->GetTexture()->GetWidth(), 2) << "at the icon's own size";
  Find<WenzoGameUpdateWidget>("Widget")->OnClick();
  EXPECT_TRUE(Popup()->GetObject().IsActiveSelf());
}

}  // namespace
}  // namespace game
