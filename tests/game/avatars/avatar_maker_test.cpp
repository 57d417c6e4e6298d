/*
 * Plays the avatar lobby and the avatar editor as a player would, with taps, Back and waits, and
 * checks the scene, the worn skins and the stored records that result. AvatarMakerTest supplies
 * the gestures, and a fixture for each screen builds on it. Lobby tests store their characters
 * before the scene opens, so that its slots are filled from storage, while editor tests find the
 * maker scene open after a launch. Slots, cells and the avatar are looked up anew at each use,
 * since a change of scene or page can leave an earlier reference out of date.
 */
#include "engine/render/batcher.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/snap_scroll.h"
#include "engine/ui/graphic.h"
#include "game/avatars/avatar_spine_data_manager.h"
#include "game/avatars/avatar_spine_skins_manager.h"
#include "game/avatars/maker/avatar_maker_manager.h"
#include "game/avatars/maker/lobby/avatar_maker_lobby_filled_slot.h"
#include "game/avatars/maker/lobby/avatar_maker_lobby_manager.h"
#include "game/avatars/maker/menu/avatar_maker_category.h"
#include "game/avatars/maker/menu/avatar_maker_colors_manager.h"
#include "game/avatars/maker/menu/avatar_maker_thumb.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/core/flow/loading_screen_manager.h"
#include "game/core/hints/ftue_spotlight.h"
#include "game/core/utils/skin_names.h"
#include "game/level/characters/level_character_data.h"
#include "support/blank_render_device.h"
#include "support/game_test.h"

namespace game {
namespace {

using AvatarSpineDataManager::TryLoadAvatarSpineData;
using C = CategoryType;
using GameSceneManager::GetCurrentSceneName;

// Reads track 0, so a queued animation does not count until it starts. Nothing is checked on the
// way: the figure must have a skeleton with an animation playing.
std::string AnimationOf(const Component& figure) {
  return figure.GetComponentInChildren<SkeletonRenderer>()->GetCurrent(0)->GetAnimation()->GetName();
}

class AvatarMakerTest : public GameTest {
 protected:
  void Open(std::string_view scene) {
    LoadScene(scene);
    Advance(0.8s);
  }

  // The tap goes to a point on the screen and not to the control itself, so a control that is
  // scrolled out of view has to be brought in first, as Pick does.
  void TapOn(const Component& control) {
    const SceneObject& object = control.GetObject();
    Tap(Canvas::WorldToScreenOf(object, object.GetPosition()));
  }

  // The parent must exist, since the result of Find is used unchecked. Callers take an index in
  // the list as the place in the row or grid.
  template <class T>
  static std::vector<Ref<T>> All(std::string_view parent) {
    return Find(parent)->GetComponentsInChildren<T>();
  }
};

class AvatarLobbyTest : public AvatarMakerTest {
 protected:
  // Adds to what is stored and removes nothing, so an empty list simply opens the lobby with the
  // characters that are already there.
  void OpenWith(const std::vector<int>& ids) {
    for (const int id : ids) AvatarSpineDataManager::SaveCharacter(id, {}, CharacterSizeType::Big, {});
    Open("AvatarMakerLobby");
  }

  static Ref<AvatarMakerLobbySlot> Slot(int index) { return All<AvatarMakerLobbySlot>("Slots").at(index); }
  static int FocusedIndex() { return Find<SnapScroll>("Row")->GetFocusedPoint()->GetObject().GetSiblingIndex(); }
};

TEST_F(AvatarLobbyTest, ANewPlayerCanOnlyTapTheFirstOfTwentyEmptySlots) {
  OpenWith({});
  EXPECT_EQ(All<AvatarMakerLobbyEmptySlot>("Slots").size(), 20u);
  EXPECT_TRUE(FTUESpotlight::IsOn());
  // Under the spotlight neither this tap nor Back may have an effect. Had Back left the lobby, the
  // tap on the first slot below would not reach the editor.
  TapOn(*Slot(1));
  Back();
  Advance(1s);
  EXPECT_EQ(FocusedIndex(), 0);

  TapOn(*Slot(0));
  Advance(1s);
  EXPECT_EQ(GetCurrentSceneName(), "AvatarMaker");
  // One visit to the editor is enough: on the way back the spotlight stays off.
  OpenWith({});
  EXPECT_FALSE(FTUESpotlight::IsOn());
}

/// Keeps the pages that it was asked to prepare, and the kinds of drawing to make ready, while the loading screen was
/// up.
class CoveredPagesDevice : public testing_support::BlankRenderDevice {
 public:
  // Requests that come once the screen has lifted are dropped, so finding a page in the list also
  // proves that it was prepared in time.
  void PreparePages(std::span<const PageUse> pages, bool) override {
    if (!IsCovered()) return;
    for (const PageUse& use : pages) prepared.push_back(use.page.get());
  }
  void WarmUp(std::span<const DrawKind> kinds) override {
    if (IsCovered()) warmed.insert(warmed.end(), kinds.begin(), kinds.end());
  }

  // Bare addresses, kept to be compared with a known surface. They do not keep the pages alive.
  std::vector<const Surface*> prepared;
  std::vector<DrawKind> warmed;

 private:
  // The manager may not exist yet when the device is first used, and that counts as not covered.
  static bool IsCovered() {
    const Ref<LoadingScreenManager>& loading = LoadingScreenManager::Instance;
    return loading && loading->IsScreenShown();
  }
};

class LobbyPagesTest : public GameTest {
 protected:
  void OnLaunched() override {
    // Provided before the base class does its launch work, so that whatever this work asks of the
    // renderer already reaches the recording device.
    Services::Provide<RenderDevice, CoveredPagesDevice>();
    GameTest::OnLaunched();
  }
};

// The hint comes out only after the loading screen has lifted; its hand's page, and the way that its shade is drawn,
// are made ready behind it all the same.
TEST_F(LobbyPagesTest, TheHintIsPreparedBehindTheLoadingScreen) {
  // This load has to bring up the loading screen, or the device would record nothing and both
  // lists would stay empty.
  GameSceneManager::LoadScene("AvatarMakerLobby");
  ASSERT_TRUE(AdvanceUntil([] { return FTUESpotlight::IsOn(); }, 10s));
  const auto& device = static_cast<CoveredPagesDevice&>(Services::Get<RenderDevice>());
  const Surface* hand = Sprite::LoadAsset("FTUE/hints/hand")->GetTexture()->GetRegion().surface;
  // The device records pages, so the comparison below means something only if the hand's picture
  // lies on one.
  ASSERT_TRUE(hand && hand->IsPage());
  EXPECT_TRUE(Contains(device.prepared, hand));
  // The features are a set of bits, and the spotlight's bit may come together with others.
  EXPECT_TRUE(std::ranges::any_of(device.warmed, [](const DrawKind& kind) { return kind.features & kSpotlight; }));
  // Shown, it goes by its own name again, and its hole is placed on the screen as it stands now.
  const Ref<SceneObject> shown = Find("FTUESpotlight");
  ASSERT_TRUE(shown);
  const Vector4 measured = shown->GetComponent<Graphic>()->GetMaterial()->GetVector("_RectSize");
  EXPECT_THAT(Vector2(measured.x, measured.y),
              IsNear(shown->GetComponent<RectTransform>()->GetWorldBounds().GetSize()));
}

TEST_F(AvatarLobbyTest, TheLastAvatarWavesAndANewOneTakesTheNextId) {
  // The ids fill slots 0 to 2 in order, so the row opens at index 2, which is id 7. The next new
  // id is one past the largest, 8, and the gap at 1 is not filled.
  OpenWith({0, 3, 7});
  EXPECT_EQ(FocusedIndex(), 2);
  EXPECT_EQ(AnimationOf(*Slot(2)), "CA/Emojis/Wave_Gesture");
  EXPECT_TRUE(AdvanceUntil([] { return AnimationOf(*Slot(2)) == "Idle_Stand_1"; }));

  // The first tap on a slot to the side just brings it into focus. The second, on the focused
  // slot, opens the editor.
  TapOn(*Slot(3));
  Advance(1s);
  EXPECT_EQ(FocusedIndex(), 3);
  TapOn(*Slot(3));
  Advance(1s);
  EXPECT_EQ(GetCurrentSceneName(), "AvatarMaker");
  EXPECT_EQ(*AvatarMakerManager::CurrentCharacterID, 8);
}

TEST_F(AvatarLobbyTest, DeletingAsksFirstAndForgetsTheAvatarAndItsWhereabouts) {
  // Gives character 7 a stored place in a level, so that the deletion has something to forget
  // besides the looks.
  StoredSettings::SetString(LevelCharacterData::LIST_KEY, R"({"ids":[7]})");
  LevelCharacterData{.characterId = 7, .sceneGuid = "seven"}.Save();
  OpenWith({0, 3, 7});
  Tap("Canvas/Delete");
  Advance(0.6s);
  // Back answers the question with a no: the popup goes and the record stays.
  Back();
  Advance(0.6s);
  EXPECT_TRUE(TryLoadAvatarSpineData(7));

  Tap("Canvas/Delete");
  Advance(0.6s);
  Tap("Popup/Yes");
  Advance(0.6s);
  EXPECT_FALSE(TryLoadAvatarSpineData(7));
  EXPECT_FALSE(LevelCharacterData::TryGetData(7));
  // Two of the three avatars are left, so 20 - 2 = 18 slots are empty. The focus stays at index 2,
  // which is now one of them.
  EXPECT_EQ(All<AvatarMakerLobbyEmptySlot>("Slots").size(), 18u);
  EXPECT_EQ(FocusedIndex(), 2);
}

TEST_F(AvatarLobbyTest, AFullRowShowsTwentyAndBackReturnsOnceToWhereThePlayerWas) {
  // Ids 0 to 20, one more than the row has slots for.
  std::vector<int> ids(21);
  std::iota(ids.begin(), ids.end(), 0);
  AvatarMakerLobbyManager::PreviousSceneName = std::string(kEmptyScene);
  OpenWith(ids);
  EXPECT_EQ(All<AvatarMakerLobbySlot>("Slots").size(), 20u);
  // The last slot stands at the middle of the screen, so the row has scrolled all the way to it.
  EXPECT_NEAR(Slot(19)->GetObject().GetPosition().x, 0, 0.01);
  Back();
  Advance(1s);
  EXPECT_EQ(GetCurrentSceneName(), kEmptyScene);
  // The scene to return to is used up by one Back and then falls back to the default.
  EXPECT_EQ(*AvatarMakerLobbyManager::PreviousSceneName, "World");
}

class AvatarEditorTest : public AvatarMakerTest {
 protected:
  // Tests go on using Avatar() straight after Relaunch, so the maker scene has to be opened as
  // part of the launch and not in the test.
  void OnLaunched() override {
    GameTest::OnLaunched();
    Open("AvatarMaker");
  }

  static AvatarSpineSkinsManager& Avatar() { return AvatarMakerManager::Instance->GetSkinsManager(); }
  static bool AreColorsShown() { return AvatarMakerManager::Instance->GetColorsManager().IsShown(); }
  static std::vector<Ref<AvatarMakerThumb>> Thumbs() { return All<AvatarMakerThumb>("Cells"); }

  // The wait lets the old page leave and the new one arrive. Until then Thumbs could still give
  // the cells of the page before.
  void Choose(std::string_view category) {
    Tap(fmt::format("Buttons/{}", category));
    Advance(1.5s);
  }

  // An index past the end throws and fails the test. The cell is centred first because a tap at a
  // place outside the visible page would miss it.
  void Pick(int index) {
    const Ref<AvatarMakerThumb> thumb = Thumbs().at(index);
    Find<ScrollView>("Page")->CenterOn(*thumb->GetComponent<RectTransform>());
    TapOn(*thumb);
  }
};

TEST_F(AvatarEditorTest, EverySkinThatTheDiceCanPutOnHasACellThatPutsItOn) {
  std::set<std::string> worn;
  const auto tryPage = [&] {
    for (int i = 0; i < Count(Thumbs()); ++i) {
      const Ref<AvatarMakerThumb> thumb = Thumbs()[i];
      // Pages such as the skin tone and the size hold no changeable skins, so they are left at
      // their first cell.
      if (!IsChangeable(thumb->GetCategoryType())) return;
      // A selected cell is not tapped, because a second tap would take off what can come off.
      if (!thumb->IsSelected()) Pick(i);
      const std::string skin = thumb->GetSkinName();
      // The avatar itself is asked, so a cell that is marked but dresses nobody adds nothing to
      // the set.
      if (Avatar().IsSkinActive(thumb->GetCategoryType(), skin)) worn.insert(skin);
      EXPECT_EQ(AreColorsShown(), AvatarSpineSkinsManager::IsColorable(skin)) << skin;
    }
  };
  for (const Ref<AvatarMakerCategory>& button : All<AvatarMakerCategory>("Buttons")) {
    Choose(button->GetName());
    tryPage();
    // Only a parent category has a second row of buttons to go through. The page that it opens
    // with has been tried already.
    if (!IsParentCategory(button->GetCategoryType())) continue;
    for (const Ref<AvatarMakerSubcategory>& subcategory : All<AvatarMakerSubcategory>("Subcategories")) {
      TapOn(*subcategory);
      Advance(0.6s);
      tryPage();
    }
  }
  // The check runs both ways: a skin that the maker offers must have been worn, and an excluded
  // one must not have been. Names ending in "-p" are the pupils that go with a pair of eyes and
  // have no cell of their own.
  for (const auto& [name, skin] : Avatar().GetSkeletonAnimation().GetRig()->GetSkins()) {
    const std::optional<C> category = WenzoUtils::TryGetCategoryTypeFromSkinName(name, false);
    if (!category || !IsChangeable(*category) || name.ends_with("-p")) continue;
    EXPECT_EQ(worn.contains(name), !AvatarSpineDataManager::IsMakerExcludedSkin(name)) << name;
  }
}

TEST_F(AvatarEditorTest, ToneSizeAndColourShowAtOnceAndSurviveARelaunch) {
  EXPECT_TRUE(Thumbs().at(1)->IsSelected());
  Pick(5);
  const Color tone = Thumbs()[5]->GetColorModel().DisplayColor;
  EXPECT_FALSE(Thumbs()[1]->IsSelected());
  Choose("Size");
  // Two sizes are tried in turn, and the scale of 1.05 checked below must be that of the last one.
  Pick(3);
  Pick(1);
  Choose("Eyes");
  const SkinColors oldEyes = Avatar().TryGetSkinColor(C::Eyes).value();
  TapOn(*All<AvatarMakerColorThumb>("Swatches").at(3));
  const SkinColors eyes = Avatar().TryGetSkinColor(C::Eyes).value();
  EXPECT_NE(eyes, oldEyes);
  EXPECT_NEAR(Avatar().GetObject().GetLocalScale().x, 1.05, 0.001);

  // Done is not tapped here, so what survives must have been stored by the picks themselves or by
  // the pause.
  Pause();
  Relaunch();
  EXPECT_EQ(Avatar().TryGetSkinColor(C::Skin)->a, tone);
  EXPECT_EQ(Avatar().TryGetSkinColor(C::Eyes), eyes);
  EXPECT_NEAR(Avatar().GetObject().GetLocalScale().x, 1.05, 0.001);
}

TEST_F(AvatarEditorTest, ASecondTapTakesOffWhatCanComeOffAndGlancesComeSeldom) {
  Choose("Hat");
  Pick(0);
  EXPECT_TRUE(AreColorsShown());
  EXPECT_EQ(AnimationOf(Avatar()), "Look_At_Head");
  Pick(0);
  EXPECT_FALSE(Avatar().IsCategoryTypeActive(C::Hat_A));
  EXPECT_FALSE(AreColorsShown());

  Choose("Onepiece");
  // About 3.5 s of waiting lie between the hat's glance and the next picks, 1.5 in Choose and 2
  // here, and the figure still idles. The shirt comes some 6.5 s later, and then it glances again.
  Advance(2s);
  Pick(0);
  // The second tap leaves the one-piece on, unlike the hat, since without it the figure would be
  // undressed.
  Pick(0);
  EXPECT_TRUE(Avatar().IsCategoryTypeActive(C::Onepiece_Casual));
  EXPECT_EQ(AnimationOf(Avatar()), "Idle_Stand_1");

  Choose("Shirt");
  Advance(5s);
  Pick(3);
  EXPECT_EQ(AnimationOf(Avatar()), "Look_At_Body");
  // The shirt pushed the one-piece off, which would have left the legs bare, so the default bottom
  // came back.
  EXPECT_TRUE(Avatar().IsSkinActive(C::Bottom_Casual, "Bottom_Casual/1"));
}

TEST_F(AvatarEditorTest, APageIsInNumberOrderAndReturnsToWhereItWasLastTapped) {
  Choose("Hair");
  Pick(9);
  // Cell 9 holds number 10. Sorted as text, "10" would come before "2" and stand near the front.
  EXPECT_EQ(Thumbs()[9]->GetSkinName(), "Hair_Front/10_Color");
  Choose("Eyes");
  // A page that has not been tapped yet opens at 1. Hair comes back at 0, the other end, where
  // cell 9 was.
  EXPECT_NEAR(Find<ScrollView>("Page")->GetNormalizedPosition().y, 1, 0.01);
  Choose("Hair");
  EXPECT_NEAR(Find<ScrollView>("Page")->GetNormalizedPosition().y, 0, 0.01);
}

TEST_F(AvatarEditorTest, TheDiceAlwaysGiveAWholeFigureAndTheGridFollows) {
  // Compares families, so a casual and a formal shirt both count as a shirt.
  const auto wears = [](C parent) {
    return std::ranges::any_of(Avatar().GetSkinNameByCategoryType(),
                               [&](const auto& worn) { return GetParentCategory(worn.first) == parent; });
  };
  Choose("Eyes");
  // One roll could be whole by luck, so many are tried, with the eyes page open to watch its mark
  // move along.
  for (int roll = 0; roll < 40; ++roll) {
    Tap("Dice");
    EXPECT_TRUE(wears(C::Eyes) && wears(C::Mouth) && (wears(C::Onepiece) || (wears(C::Shirt) && wears(C::Bottom))));
    const auto selected = std::ranges::count_if(Thumbs(), [](const Ref<AvatarMakerThumb>& thumb) {
      return thumb->IsSelected() && thumb->GetSkinName() == Avatar().TryGetSkinName(C::Eyes);
    });
    EXPECT_EQ(selected, 1);
  }
}

TEST_F(AvatarEditorTest, TheDiceFindEyesWhoseNameEndsLikeTheirPupils) {
  // The name "Eyes/top" ends in a p like the pupils' suffix "-p", so a test of the last letter
  // alone would take the eyes for pupils.
  AddFile("rigs/Avatar/skins/top.json", R"({"skins": {"Eyes/top": {"Eyes": "avatar/face/eyes/1_Color/whites"},
      "Eyes/top-p": {"Pupil_*": "avatar/face/eyes/1_Color/iris"}}})");
  // With just these two names on the list, the dice have a single pair of eyes to find. The
  // relaunch makes the game read both files.
  AddFile("text/PremadeData/MakerIncludedSkinsJson.json", R"(["Eyes/top", "Eyes/top-p"])");
  Relaunch();
  // Starts without eyes, so that those found at the end must have come from the dice.
  Avatar().RemoveSkin(C::Eyes);
  for (int roll = 0; roll < 20; ++roll) {
    Tap("Dice");
    EXPECT_EQ(Avatar().TryGetSkinName(C::Eyes).value_or("Eyes/top"), "Eyes/top");
  }
  EXPECT_TRUE(Avatar().IsCategoryTypeActive(C::Eyes));
}

TEST_F(AvatarEditorTest, ARowThatIsOnItsWayOutTakesNoTap) {
  Choose("Hair");
  // Tapped directly, since Choose would wait until the row of Hair had gone. The next tap falls
  // while that row is leaving, and the page must stay on the first kind of shirt.
  Tap("Buttons/Shirt");
  Tap("Subcategories/Second");
  Advance(1.5s);
  EXPECT_EQ(Thumbs().front()->GetCategoryType(), C::Shirt_Casual);
}

TEST_F(AvatarEditorTest, BackUndoesARunOfTheDiceAndDoneKeepsItAndSendsTheAvatarToTheStation) {
  Choose("Hat");
  Pick(1);
  const AvatarSpineSkinsManager::SkinNames byHand = Avatar().GetSkinNameByCategoryType();
  Tap("Dice");
  // Rolled twice, so that going back to the state before the last roll would not be enough: Back
  // must return to what was picked by hand.
  Tap("Dice");
  Back();
  Advance(1s);
  EXPECT_EQ(GetCurrentSceneName(), "AvatarMakerLobby");
  Open("AvatarMaker");
  EXPECT_EQ(Avatar().GetSkinNameByCategoryType(), byHand);

  // The avatar is stored as being in another scene, so the check at the end shows that Done has
  // moved it.
  LevelCharacterData{.characterId = 0, .sceneGuid = "zero", .gameSceneId = "Elsewhere"}.Save();
  AddScene("Level_TrainStation", "{}");
  Tap("Dice");
  const AvatarSpineSkinsManager::SkinNames rolled = Avatar().GetSkinNameByCategoryType();
  Tap("Done");
  Advance(1s);
  EXPECT_EQ(GetCurrentSceneName(), "Level_TrainStation");
  EXPECT_EQ(LevelCharacterData::TryGetData(0)->gameSceneId, "Level_TrainStation");
  Open("AvatarMaker");
  EXPECT_EQ(Avatar().GetSkinNameByCategoryType(), rolled);
}

}  // namespace
}  // namespace game
