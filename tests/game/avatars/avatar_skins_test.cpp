/*
 * Checks that the skins, colours, size, masks and materials of an avatar stay in step as it is
 * dressed, partly by asking its managers and partly by reading drawn pixels. A test makes an
 * avatar from the template, dresses it through Wear, and compares it with the defaults through
 * Changes and with its skeleton through ExpectWhole. For a pixel the avatar is moved until the
 * wanted point of its body lies where the colour is read. The last tests turn to shared textures
 * and to animations that bring pictures of their own.
 */
#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/ui/controls/dropdown.h"
#include "game/avatars/avatar_spine_animations_manager.h"
#include "game/avatars/avatar_spine_data_manager.h"
#include "game/avatars/avatar_spine_skins_manager.h"
#include "game/avatars/avatar_spine_textures_manager.h"
#include "game/avatars/avatar_spine_utils.h"
#include "game/core/utils/skin_names.h"
#include "support/pixel_test.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAreArray;
using C = CategoryType;

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};
/// Points of the figure at rest.
constexpr Vector2 kBrow{0, 2.55f};
constexpr Vector2 kForehead{0, 2.9f};
constexpr Vector2 kFringe{0.2f, 3.35f};

class AvatarTest : public PixelTest {
 protected:
  // Init comes before the avatar is used, because it ties the new figure to the character with
  // this id. Each call adds another figure to the scene, and two may share an id.
  static AvatarSpineSkinsManager& Avatar(int id = 0) {
    auto& avatar = *Instantiate(Templates::Require("Avatars/Avatar")).GetComponent<AvatarSpineSkinsManager>();
    avatar.Init(id);
    return avatar;
  }

  // A name without a known category throws here. A known category with a missing number, such as
  // "Shirt_Formal/404", gets through to AddSkin.
  static void Wear(AvatarSpineSkinsManager& avatar, const std::string& skin) {
    avatar.AddSkin(WenzoUtils::TryGetCategoryTypeFromSkinName(skin).value(), skin);
  }

  /// What it wears beyond the defaults, and with "no " the defaults that it lacks.
  static std::vector<std::string> Changes(const AvatarSpineSkinsManager& avatar) {
    const auto& defaults = AvatarSpineSkinsManager::GetDefaultSkinNamesByCategoryType();
    std::vector<std::string> changes;
    for (const auto& [category, name] : avatar.GetSkinNameByCategoryType()) {
      // A skin in a category that has no default, such as a jacket, is listed as well.
      if (defaults.GetOr(category) != name) changes.push_back(name);
    }
    for (const auto& [category, name] : defaults) {
      // Only an empty category is listed as lacking. A default that gave way to another skin of
      // its own category shows up once, under the new name.
      if (!avatar.IsCategoryTypeActive(category)) changes.push_back("no " + ToString(category));
    }
    return changes;
  }

  /// Every picture of every worn skin is on the skeleton with a material of its own, and nothing else is.
  static void ExpectWhole(const AvatarSpineSkinsManager& avatar) {
    size_t pictures = 0;
    for (const auto& [category, name] : avatar.GetSkinNameByCategoryType()) {
      pictures += avatar.TryGetSkin(name)->GetAttachments().size();
      // Eyes are two skins, and the second, named with "-p", is not among the worn names.
      if (category == C::Eyes) pictures += avatar.TryGetSkin(name + "-p")->GetAttachments().size();
    }
    // If two worn skins claimed the same place, one picture would replace the other and the count
    // would fall short of the sum.
    EXPECT_EQ(avatar.GetSkeletonAnimation().GetSkin()->GetAttachments().size(), pictures);
    EXPECT_EQ(avatar.GetSkeletonAnimation().GetMaterialOverrides().size(), pictures);
  }

  // With the brow at (0, 2.55) and the origin as the place to read, the avatar is moved to (0,
  // -2.55). The sum holds for a figure at its full scale, and the avatar is left where it was put.
  static Color ColorOn(AvatarSpineSkinsManager& avatar, Vector2 point, Vector2 where = {}) {
    avatar.GetObject().SetPosition(where - point);
    return ColorAt(where);
  }
};

TEST_F(AvatarTest, CategoriesKeepTheirSavedNumbersAndFamilies) {
  // Records store a category as its number, so a shifted enum would turn saved clothes into
  // something else.
  const std::pair<C, int> numbers[] = {{C::Accessories_Body_Neck, 9}, {C::Hat_C, 29}, {C::Size, 54}};
  for (const auto& [category, number] : numbers) EXPECT_EQ(static_cast<int>(category), number);
  EXPECT_THAT(GetSisterCategories(C::Shirt_Formal, true),
              ElementsAre(C::Shirt_Casual, C::Shirt_Jobs, C::Shirt_Special));
  // Jackets share one colour across their kinds, while front hair keeps a colour of its own.
  EXPECT_EQ(GetParentColorCategory(C::Jacket_Jobs), C::Jacket);
  EXPECT_EQ(GetParentColorCategory(C::Hair_Front), C::Hair_Front);
  EXPECT_EQ(std::ranges::count_if(EnumValues<C>(), std::not_fn(IsDeletable)), 15);
  EXPECT_TRUE(IsDeletable(C{30}) && IsChangeable(C{30}));
}

TEST_F(AvatarTest, ANewAvatarHasTheDefaultSkinsAndColours) {
  AvatarSpineSkinsManager& avatar = Avatar();
  EXPECT_THAT(Changes(avatar), ElementsAre());
  EXPECT_EQ(avatar.GetSizeType(), CharacterSizeType::Big);
  EXPECT_EQ(avatar.TryGetSkinColor(C::Eyes)->b.ToHex(), "2CA8E7FF");
  EXPECT_THAT(ColorOn(avatar, kBrow), IsColor({1, 0.82f, 0.67f}));
  EXPECT_THAT(ColorOn(avatar, kFringe), IsColor({0.54f, 0.35f, 0.24f}, 0.1f));
  // No colour is set for the hair, so the brown that was read above comes from the picture itself.
  EXPECT_EQ(avatar.TryGetSkinColor(C::Hair_Front), SkinColors{});
}

TEST_F(AvatarTest, ClothesPushTheirRivalsOffAndLeaveNobodyHalfDressed) {
  // Each case has the skins in the order they are put on, then the expected Changes. In the third,
  // the one-piece takes off shirt and bottom, then the shirt takes off the one-piece and the
  // default bottom returns, so just "no Shirt_Casual" is left to report. In the last, a skin that
  // does not exist must not push anything off.
  const std::pair<std::vector<std::string>, std::vector<std::string>> cases[] = {
      {{"Shirt_Formal/1"}, {"Shirt_Formal/1", "no Shirt_Casual"}},
      {{"Onepiece_Formal/2"}, {"Onepiece_Formal/2", "no Shirt_Casual", "no Bottom_Casual"}},
      {{"Onepiece_Formal/2", "Shirt_Jobs/1"}, {"Shirt_Jobs/1", "no Shirt_Casual"}},
      {{"Onepiece_Formal/2", "Bottom_Casual/4"}, {"Bottom_Casual/4"}},
      {{"Jacket_Formal/1", "Jacket_Jobs/1", "Jacket_Casual/1"}, {"Jacket_Jobs/1", "Jacket_Casual/1"}},
      {{"Shirt_Formal/404"}, {}},
  };
  for (const auto& [putOn, changes] : cases) {
    AvatarSpineSkinsManager& avatar = Avatar();
    for (const std::string& skin : putOn) Wear(avatar, skin);
    EXPECT_THAT(Changes(avatar), UnorderedElementsAreArray(changes));
    ExpectWhole(avatar);
  }
}

TEST_F(AvatarTest, EverySkinOfTheWardrobeHasAThumbnailAndGoesWithAnyOther) {
  AvatarSpineSkinsManager& avatar = Avatar();
  std::vector<std::string> skins;
  for (const auto& [name, skin] : avatar.GetSkeletonAnimation().GetRig()->GetSkins()) {
    const std::optional<CategoryType> category = WenzoUtils::TryGetCategoryTypeFromSkinName(name, false);
    // A misc skin, such as the mannequin's figure, dresses no avatar.
    if (category && *category != C::Misc && !name.ends_with("-p")) skins.push_back(name);
  }
  // Mixes the categories, so that rivals and strangers meet in an order that the rig's list would
  // not give.
  Random::Shuffle(skins);
  for (const std::string& skin : skins) {
    SCOPED_TRACE(skin);
    EXPECT_TRUE(Resources::TryLoad<Sprite>("AvatarMaker/Thumbs/" + skin + "_thumb"));
    Wear(avatar, skin);
    // Nothing is taken off between the rounds, so each skin is tried over whatever the earlier
    // ones left on.
    ExpectWhole(avatar);
  }
  avatar.RemoveAllSkins();
  EXPECT_TRUE(avatar.GetSkeletonAnimation().GetMaterialOverrides().empty());
}

TEST_F(AvatarTest, AColourPassesToTheNextColourableShirtButDyesNoOther) {
  AvatarSpineSkinsManager& avatar = Avatar();
  Wear(avatar, "Shirt_Casual/2_Color");
  avatar.ColorSkin(C::Shirt_Casual, kRed, kRed);
  Wear(avatar, "Shirt_Casual/1");
  const Color own = ColorOn(avatar, {0.3f, 1.1f});
  // Pure red has no green at all, so this much green shows that the dye did not reach a shirt that
  // cannot be coloured.
  EXPECT_GT(own.g, 0.3f);
  avatar.SkinSetTransparent(C::Shirt_Casual, true);
  EXPECT_NE(ColorOn(avatar, {0.3f, 1.1f}), own);
  avatar.SkinSetTransparent(C::Shirt_Casual, false);
  EXPECT_EQ(ColorOn(avatar, {0.3f, 1.1f}), own);

  Wear(avatar, "Shirt_Formal/2_Color");
  // The red outlived the shirt in between that could not show it, and passed on to another kind of
  // shirt.
  EXPECT_EQ(avatar.TryGetSkinColor(C::Shirt_Formal)->a, kRed);
}

TEST_F(AvatarTest, OfTwentyAvatarsSideBySideNoneTakesAnothersColour) {
  constexpr float kScale = 0.08f;
  // Red climbs from 0 to 1 in steps of 1/19, so no two of the twenty tones are equal.
  const auto toneOf = [](int id) { return Color{static_cast<float>(id) / 19, static_cast<float>(id % 2), 0.5f}; };
  // Two rows of ten: id 13, for example, stands at x = -0.9 + 0.2 * 3 = -0.3 in the lower row.
  const auto placeOf = [](int id) {
    return Vector2(-0.9f + 0.2f * static_cast<float>(id % 10), id < 10 ? 0.3f : -0.2f);
  };
  for (int id = 0; id < 20; ++id) {
    AvatarSpineSkinsManager& avatar = Avatar(id);
    avatar.RemoveSkin(C::Hair_Front);
    avatar.ColorSkin(C::Skin, toneOf(id), toneOf(id));
    avatar.GetObject().SetLocalScale(kScale);
    // The offset shrinks with the figure: the forehead is 2.9 * 0.08 = 0.232 above its origin, so
    // the first avatar goes to y = 0.3 - 0.232 = 0.068.
    avatar.GetObject().SetPosition(placeOf(id) - kForehead * kScale);
  }
  // Read after the last avatar is coloured, since a material shared by mistake would show the
  // colour that was set last.
  for (int id = 0; id < 20; ++id) EXPECT_THAT(ColorAt(placeOf(id)), IsColor(toneOf(id))) << id;
}

TEST_F(AvatarTest, AnAvatarSurvivesARelaunch) {
  AvatarSpineSkinsManager& avatar = Avatar(3);
  Wear(avatar, "Onepiece_Casual/1_Color");
  // The same pair is given to four categories, and the checks below show what each keeps: the skin
  // uses the first colour twice, the eyes keep both, and the default mouth takes none.
  for (const C category : {C::Skin, C::Eyes, C::Mouth, C::Onepiece_Casual}) avatar.ColorSkin(category, kRed, kBlue);
  avatar.SetSizeType(CharacterSizeType::Small);
  avatar.SaveData();
  const auto worn = avatar.GetSkinNameByCategoryType();

  Relaunch();
  AvatarSpineSkinsManager& again = Avatar(3);
  EXPECT_EQ(again.GetSkinNameByCategoryType(), worn);
  EXPECT_EQ(again.GetSizeType(), CharacterSizeType::Small);
  EXPECT_EQ(again.TryGetSkinColor(C::Skin), (SkinColors{kRed, kRed}));
  EXPECT_EQ(again.TryGetSkinColor(C::Eyes), (SkinColors{kRed, kBlue}));
  EXPECT_EQ(again.TryGetSkinColor(C::Onepiece_Casual)->a, kRed);
  EXPECT_EQ(again.TryGetSkinColor(C::Mouth), SkinColors{});
  EXPECT_TRUE(AvatarSpineDataManager::TryLoadAvatarSpineData(3)->Config.isDisplayInPhone);
}

TEST_F(AvatarTest, ALevelsMaskAlsoHoldsForWhatIsPutOnLater) {
  AvatarSpineSkinsManager& avatar = Avatar();
  const auto expectStencil = [&](Stencil stencil) {
    for (const auto& material : AvatarSpineUtils::GetCustomMaterials(avatar.GetSkeletonAnimation())) {
      // A failed assertion leaves just this lambda, so one wrong material does not flood the log
      // and the test goes on.
      ASSERT_EQ(material->GetStencil(), stencil);
    }
  };
  avatar.SetMaskedInLevel(true, false);
  // Put on after the mask was set, so its new materials must pick the mask up by themselves.
  Wear(avatar, "Hat_A/2");
  expectStencil({1, Stencil::Compare::NotEqual});
  avatar.SetMaskedInLevel(false, false);
  expectStencil({});

  avatar.GetObject().SetParent(Spawn(R"({"children": [{"name": "A"}, {"name": "B"}]})").Find("B"));
  avatar.SetMaskedInPhone(10);
  expectStencil({140, Stencil::Compare::Equal});
}

TEST_F(AvatarTest, AFullTextureIsSharedAndGoesWithItsLastWearer) {
  AddSprite("AvatarSpine/OriginalTextures/head", Stripes({kBlue}));
  AvatarSpineSkinsManager& first = Avatar();
  AvatarSpineSkinsManager& second = Avatar();
  // A weak pointer, because a shared one held by the test would itself keep the texture alive.
  const std::weak_ptr<Texture> full = AvatarSpineTexturesManager::IsTextureExist("head");
  first.RemoveAllSkins();
  EXPECT_FALSE(full.expired());
  second.GetObject().Destroy();
  // Gives the destroyed avatar time to let go of its share.
  Step(2);
  EXPECT_TRUE(full.expired());
}

TEST_F(AvatarTest, AnAnimationsOwnPicturesHaveMaterialsWhileItPlays) {
  // The hand shows nothing until the animation "Show" puts the nose there, so a material is needed
  // just while that one plays.
  AddFile("rigs/Prop.json", R"({"bones": {"root": {}}, "slots": {"Hand": {"bone": "root", "show": null}},
      "skins": {"default": {"Hand:nose": "avatar/body/nose"}},
      "animations": {"Idle": {"length": 1}, "Show": {"length": 1, "pose": {"Hand": "nose"}}}})");
  auto& skeleton = *Spawn(R"({"components": {"SkeletonRenderer": {"_rig": "Prop"}}})").GetComponent<SkeletonRenderer>();
  // A reference, so the sizes read below are those of the moment.
  const auto& overrides = skeleton.GetMaterialOverrides();

  AvatarSpineAnimationsManager::AddAnimation(skeleton, 0, "Show", true);
  Step();
  EXPECT_EQ(overrides.size(), 1u);
  AvatarSpineAnimationsManager::SetAnimation(skeleton, 0, "Show", true);
  // An unknown name is reported and changes nothing: "Show" plays on and its material stays.
  AvatarSpineAnimationsManager::SetAnimation(skeleton, 0, "Nope", true);
  ExpectError("animation is null for animationName[Nope]");
  Advance(0.5s);
  EXPECT_EQ(overrides.size(), 1u);

  AvatarSpineAnimationsManager::SetAnimation(skeleton, 0, "Idle", false);
  AvatarSpineAnimationsManager::AddAnimation(skeleton, 0, "Show", true);
  EXPECT_EQ(overrides.size(), 0u);
  // "Idle" lasts 1 s and is not looped, so after 1.1 s the queued "Show" has taken over.
  Advance(1.1s);
  EXPECT_EQ(overrides.size(), 1u);
}

TEST_F(AvatarTest, ThePreviewLoopsTheChosenAnimation) {
  LoadScene("AvatarAnimationsPreview");
  EXPECT_TRUE(Find<SkeletonRenderer>("Avatar")->IsPlaying(0, "Idle_Stand_1"));
  const Ref<Dropdown> dropdown = Find<Dropdown>("Animations");
  dropdown->SetValue(0);
  // Choice 0 must be the smallest name, so the options have to start in alphabetical order.
  EXPECT_TRUE(Find<SkeletonRenderer>("Avatar")->IsPlaying(0, std::ranges::min(dropdown->GetOptions())));
}

}  // namespace
}  // namespace game
