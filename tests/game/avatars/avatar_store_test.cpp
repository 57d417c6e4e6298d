/*
 * Checks how avatar records are stored, listed, renewed and deleted, mostly by saving, relaunching
 * and loading again. The id decides the treatment: small ids belong to the player's own avatars,
 * while those from 100000 belong to premades that can be brought back from the game's resources.
 * One fixture begins with an empty store, and the other begins after the game has started and
 * stored its premades.
 */
#include "engine/storage/stored_settings.h"
#include "game/avatars/avatar_spine_data_manager.h"
#include "support/game_test.h"

namespace game {
namespace {

using namespace AvatarSpineDataManager;
using ::testing::ElementsAre;
using ::testing::Optional;

/// Before the game has started, nothing is stored.
using EmptyAvatarStoreTest = AppTest;
using AvatarStoreTest = GameTest;

// The records have no skins and the size Tiny, which makes them easy to tell from a premade as
// shipped.
void Save(std::initializer_list<int> ids) {
  for (const int id : ids) SaveCharacter(id, {}, CharacterSizeType::Tiny, {});
}

TEST_F(EmptyAvatarStoreTest, ARecordIsStoredInItsFormatAndKeepsWhatItDoesNotKnow) {
  // The second colour is left empty and must be written out as four zeros, alpha included, while
  // the first gets an alpha of 1.
  const AvatarSpineData data{7, {{CategoryType{30}, "Gone/1", {1, 0.5f, 0}, {}}}, CharacterSizeType::Small, {true}};
  SaveCharacter(data);
  Relaunch();
  EXPECT_EQ(*TryLoadAvatarSpineData(7), data);
  EXPECT_EQ(StoredSettings::GetString("AvatarSpineData_7"),
            R"({"ID":7,"SkinsData":[{"CategoryType":30,"SkinName":"Gone/1","ColorA":{"r":1.0,"g":0.5,"b":0.0,"a":1.0},)"
            R"("ColorB":{"r":0.0,"g":0.0,"b":0.0,"a":0.0}}],"SizeType":3,"Config":{"isDisplayInPhone":true}})");
  EXPECT_EQ(StoredSettings::GetString("AvatarSpineDataIDList"), R"({"IDs":[7]})");

  // Text that cannot be parsed gives no record and a logged error, not a crash.
  StoredSettings::SetString("AvatarSpineData_8", "{broken");
  EXPECT_FALSE(TryLoadAvatarSpineData(8));
  ExpectError("AvatarSpineData");
}

TEST_F(EmptyAvatarStoreTest, IdsAreListedByKindAndANewOneFollowsTheLargest) {
  EXPECT_EQ(GetNewMakerID(), 0);
  EXPECT_FALSE(DeleteAllMakerData());
  // The second 3 is listed once. 200000 gets a record but is in neither list.
  Save({7, 100000, 0, 3, 3, 200000});
  EXPECT_THAT(TryLoadIDList(), Optional(ElementsAre(0, 3, 7, 100000)));
  EXPECT_THAT(TryLoadPremadeOnlyIDList(), Optional(ElementsAre(100000)));
  // The largest of the player's own ids is 7, so the next is 8, and premades do not count. Once 7
  // is deleted the largest is 3, and the next is 4.
  EXPECT_EQ(GetNewMakerID(), 8);

  DeleteCharacter(7);
  EXPECT_FALSE(TryLoadAvatarSpineData(7));
  EXPECT_EQ(GetNewMakerID(), 4);

  EXPECT_TRUE(DeleteAllMakerData());
  EXPECT_THAT(TryLoadIDList(), Optional(ElementsAre(100000)));
  EXPECT_FALSE(TryLoadAvatarSpineData(0));
  EXPECT_TRUE(TryLoadAvatarSpineData(200000));
}

TEST_F(AvatarStoreTest, AtLeastSixteenPremadesAreStoredAndNoTwoLookAlike) {
  const std::vector<int> ids = TryLoadPremadeOnlyIDList().value();
  std::set<std::string> looks;
  // The id and the size are left at their defaults, so that two premades with the same skins give
  // the same text and count as one look.
  for (const int id : ids)
    looks.insert(ToJson(AvatarSpineData{.SkinsData = TryLoadAvatarSpineData(id)->SkinsData, .Config = {}}));
  EXPECT_GE(ids.size(), 16u);
  EXPECT_EQ(looks.size(), TryLoadPremadeListFromResources()->AvatarSpineDatas.size());
}

TEST_F(AvatarStoreTest, APremadeKeepsItsLooksThroughAnUpdateAndTakesTheNewOptions) {
  Save({100000});
  Relaunch();
  EXPECT_FALSE(TryLoadAvatarSpineData(100000)->Config.isDisplayInPhone);

  // With this number stored, the next launch renews the options of a premade. Its empty skins and
  // its size must come through untouched.
  StoredSettings::SetInt("AvatarSpineDataPremadeOverride", 1);
  Relaunch();
  EXPECT_EQ(*TryLoadAvatarSpineData(100000), (AvatarSpineData{100000, {}, CharacterSizeType::Tiny, {true}}));
}

TEST_F(AvatarStoreTest, ResettingBringsBackThePremadesAsShippedAndSparesThePlayersOwn) {
  Save({0, 100000, 100001});
  // Not a premade, so nothing happens: id 0 is still in the player's list at the end.
  ResetPremadeCharacter(0);
  ResetPremadeCharacter(100000);
  EXPECT_EQ(*TryLoadAvatarSpineData(100000), *TryLoadPremadeCharacterFromResources(100000));
  // Its neighbour was reset, but this one keeps the empty skins that were saved.
  EXPECT_TRUE(TryLoadAvatarSpineData(100001)->SkinsData.empty());

  EXPECT_TRUE(DeleteAllPremadeData());
  EXPECT_EQ(*TryLoadAvatarSpineData(100001), *TryLoadPremadeCharacterFromResources(100001));
  EXPECT_THAT(TryLoadMakerOnlyIDList(), Optional(ElementsAre(0)));
}

TEST_F(AvatarStoreTest, TheSkinsUnderMakeupGoWithTheirRecordAndADamagedListIsNone) {
  Save({0, 100000});
  const std::vector<SkinData> mouth{{CategoryType::Mouth, "Mouth/4", {}, {}}};
  SaveSkinsUnderMakeup(0, mouth);
  SaveSkinsUnderMakeup(100000, mouth);
  Relaunch();
  EXPECT_EQ(LoadSkinsUnderMakeup(0), mouth);
  DeleteCharacter(0);
  // A reset premade loses the skins kept under its makeup too, just as a deleted avatar does.
  ResetPremadeCharacter(100000);
  EXPECT_TRUE(LoadSkinsUnderMakeup(0).empty());
  EXPECT_TRUE(LoadSkinsUnderMakeup(100000).empty());

  // Well-formed JSON with a number where the name should be: the whole list is dropped and an
  // error logged.
  StoredSettings::SetString("AvatarSpineSkinsUnderMakeup_1", R"({"SkinsData": [{"SkinName": 4}]})");
  EXPECT_TRUE(LoadSkinsUnderMakeup(1).empty());
  ExpectError("SkinsUnderMakeupData");
}

TEST_F(AvatarStoreTest, OnlySkinsThatTheMakerLacksAreKeptForRestoring) {
  AddFile("text/PremadeData/PremadeCharactersJson.json", R"({"AvatarSpineDatas": [
      {"ID": 100000, "SkinsData": [{"SkinName": "Mouth/53_Color"}, {"SkinName": "Body_Whites/Body_Whites"}]},
      {"ID": 100001, "SkinsData": [{"SkinName": "Mouth/1"}]}]})");
  Relaunch();
  EXPECT_THAT(TryGetMakerExcludedSkinsForCharacter(100000)->Values(), ElementsAre("Mouth/53_Color"));
  EXPECT_FALSE(TryGetMakerExcludedSkinsForCharacter(100001));

  // The maker offers this one, so it is not added, and the list that survives the relaunch has a
  // single name.
  AddSkinToMakerExcludedRestoreListIfNeeded("Mouth/1");
  AddSkinToMakerExcludedRestoreListIfNeeded("Mouth/53_Color");
  Relaunch();
  EXPECT_THAT(GetMakerExcludedSkinNamesToRestore().Values(), ElementsAre("Mouth/53_Color"));
}

}  // namespace
}  // namespace game
