/*
 * Checks how an item key becomes a resource path and how the textures found there are put on a
 * figure. The fixture builds what this needs in memory: a small rig with one template skin per
 * part, and sheets whose sprites carry the names of those templates. AddSkin matches the two by
 * name, adds the template to the figure's skin and shows the texture through a material of that
 * figure's own. Results are read both from the lists it fills and from the rendered pixels.
 */
#include "tools/viewers/sut_utils.h"

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/skeleton/skin.h"
#include "support/pixel_test.h"

namespace tools {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};
constexpr Color kGreen{0, 1, 0};
constexpr Vector2 kShirt{0, 0};
// The sleeve's bone offset of 40 pixels is 0.4 in world units.
constexpr Vector2 kSleeve{0.4f, 0};

std::vector<std::string> NamesOf(const std::vector<Shared<const Skin>>& skins) {
  std::vector<std::string> names;
  for (const Shared<const Skin>& skin : skins) names.push_back(skin->GetName());
  return names;
}

/// The rig "Probe" has a shirt at its origin and a sleeve beside it, both white squares of 20 pixels until an item's
/// texture takes their place, and two templates that cannot take one.
class SUTUtilsTest : public PixelTest {
 protected:
  // "Ghost" names a picture that does not exist and "Bare" has no attachment at all, so neither
  // has anything to draw with.
  void SetUp() override {
    PixelTest::SetUp();
    AddSprite("probe/white", Stripes({Color::White()}));
    AddFile("rigs/Probe.json", R"({
      "bones": { "Body": {} },
      "slots": { "Shirt": "Body", "Sleeve": { "bone": "Body", "at": [40, 0] }, "Hat": "Body" },
      "skins": {
        "Templates/Shirt": { "Shirt": "probe/white" },
        "Templates/Sleeve": { "Sleeve": "probe/white" },
        "Templates/Ghost": { "Hat": "probe/missing" },
        "Templates/Bare": {} } })");
  }

  /// Squares of 20 pixels, as the bake lays out a sheet.
  void AddSheet(std::string_view sheet, std::initializer_list<std::pair<std::string_view, Color>> sprites) {
    // Gives each sprite a page of its own, so that each has its own texture. Two sprites on sheet
    // S make the files atlas/S-0.png and atlas/S-1.png, with "page" 0 and 1 in the entries. The
    // comma is left out before the first entry to keep the JSON valid, and doubled braces are how
    // fmt writes a single one.
    std::string pages;
    std::string entries;
    int page = 0;
    for (const auto& [id, color] : sprites) {
      const std::string file = fmt::format("atlas/{}-{}.png", sheet, page);
      AddFile(file, Stripes({color}).EncodePng());
      const std::string_view comma = page == 0 ? "" : ", ";
      pages += fmt::format(R"({}{{ "file": "{}", "size": [20, 20] }})", comma, file);
      entries += fmt::format(R"({}"{}": {{ "page": {}, "rect": [0, 0, 20, 20], "size": [20, 20], "pivot": [10, 10] }})",
                             comma, id, page);
      ++page;
    }
    AddFile(fmt::format("atlas/{}.json", sheet),
            fmt::format(R"({{ "pages": [{}], "sprites": {{ {} }} }})", pages, entries));
  }

  // Each call makes a new figure on the same rig, which lets a test compare two of them.
  SkeletonRenderer& SpawnProbe() {
    return *Spawn(R"({ "name": "Probe", "components": { "SkeletonRenderer": { "_rig": "Probe" } } })")
                .GetComponent<SkeletonRenderer>();
  }
};

TEST_F(SUTUtilsTest, AnItemLiesInFoldersNamedByTheStartOfItsKeyAndAColouredOneBesideItsUncolouredKey) {
  const struct {
    std::string_view spineKey, itemKey, path;
  } kCases[] = {
      {"Character", "Shirt_Casual_2", "SUTSystem/Skins/Character/Shirt/Shirt_Casual/Shirt_Casual_2"},
      {"Character", "Shirt_Casual_2_Color", "SUTSystem/Skins/Character/Shirt/Shirt_Casual/Shirt_Casual_2_Color"},
      {"Character", "Eyes_1_Color-p", "SUTSystem/Skins/Character/Eyes/Eyes_1_Color-p"},
      {"Character", "Shirt_Sweater_4", "SUTSystem/Skins/Character/Shirt/Shirt_Sweater/Shirt_Sweater_4"},
      {"Pet", "Hat", "SUTSystem/Skins/Pet/Hat"},
  };
  // Each part of the key before the number adds a folder, named by the key up to there: Shirt,
  // then Shirt/Shirt_Casual. The colour mark adds none, and a key of one part, such as "Hat", is
  // its own folder.
  for (const auto& [spineKey, itemKey, path] : kCases) {
    EXPECT_EQ(SUTUtils::GetResourcesPath(spineKey, itemKey), path) << itemKey;
    EXPECT_EQ(SUTUtils::GetResourcesPath(spineKey, itemKey), path) << itemKey << ", once it is cached";
  }
}

TEST_F(SUTUtilsTest, AColouredItemIsOneWhoseNameHoldsTheColourMark) {
  // The mark may be followed by more, as in "Eyes_1_Color-p", while a name that merely begins
  // alike, such as "Collar", does not count.
  const std::pair<std::string_view, bool> kCases[] = {
      {"Shirt_Casual_2_Color", true},
      {"Eyes_1_Color-p", true},
      {"Shirt_Sweater", false},
      {"Hat_Star", false},
      {"Bottom_1", false},
      {"Collar", false},
  };
  for (const auto& [name, isColored] : kCases) EXPECT_EQ(SUTUtils::IsColoredSkin(name), isColored) << name;
}

TEST_F(SUTUtilsTest, EachTextureShowsInThePlaceOfItsTemplateOnThisFigureAlone) {
  AddSheet("SUTSystem/Skins/Probe/Shirt/Shirt_Red/Shirt_Red_1_Color", {{"Shirt", kRed}, {"Sleeve", kBlue}});
  AddSheet("SUTSystem/Skins/Probe/Shirt/Shirt_Green/Shirt_Green_1", {{"Shirt", kGreen}});
  SkeletonRenderer& probe = SpawnProbe();
  SkeletonRenderer& other = SpawnProbe();
  // The second figure wears the plain template, so a change to the shared material would show on
  // it.
  other.SetSkin(MakeShared<Skin>("Other"));
  SUTUtils::GetOwnSkin(other).Add(*other.FindSkin("Templates/Shirt"));
  // Its square is 0.2 wide, so at -0.6 it stays clear of the first figure's shirt and sleeve.
  other.GetObject().SetPosition({-0.6f, 0});
  other.Refresh();

  int copies = 0;
  const auto countCopies = [&](Material&) { ++copies; };
  // The old entry must be gone after the call, which shows that the list is replaced and not added
  // to.
  std::vector<Shared<const Skin>> skins{MakeShared<Skin>("Stale")};
  std::vector<Shared<Material>> materials;
  SUTUtils::AddSkin("Probe", "Shirt_Red_1_Color", probe, countCopies, &skins, &materials);
  EXPECT_EQ(probe.GetSkin()->GetName(), "Test");
  EXPECT_THAT(NamesOf(skins), ElementsAre("Templates/Shirt", "Templates/Sleeve"));
  ASSERT_EQ(materials.size(), 2u);
  EXPECT_EQ(materials[0]->GetTexture()->GetName(), "Shirt");
  // One copy for each template whose texture was replaced, the shirt and the sleeve.
  EXPECT_EQ(copies, 2);
  EXPECT_THAT(ColorAt(kShirt), IsColor(kRed));
  EXPECT_THAT(ColorAt(kSleeve), IsColor(kBlue));
  EXPECT_THAT(ColorAt({-0.6f, 0}), IsColor(Color::White())) << "another figure keeps the template's picture";

  SUTUtils::AddSkin("Probe", "Shirt_Green_1", probe, countCopies, &skins, &materials);
  // The list holds what this call added, and the green item has no sleeve.
  EXPECT_THAT(NamesOf(skins), ElementsAre("Templates/Shirt"));
  EXPECT_EQ(copies, 2) << "the figure's copy of the material is reused";
  EXPECT_THAT(ColorAt(kShirt), IsColor(kGreen));
}

TEST_F(SUTUtilsTest, WhatCannotBeAddedIsLoggedAndTheRestOfTheItemGoesOn) {
  // The three that fail come before the shirt, so the shirt goes on only if a failure does not end
  // the loop.
  AddSheet("SUTSystem/Skins/Probe/Shirt/Shirt_Odd/Shirt_Odd_1",
           {{"Bare", kRed}, {"Ghost", kRed}, {"Nope", kRed}, {"Shirt", kBlue}});
  SkeletonRenderer& probe = SpawnProbe();
  std::vector<Shared<const Skin>> skins;
  // The callback may be empty and the list of materials left out.
  SUTUtils::AddSkin("Probe", "Shirt_Odd_1", probe, {}, &skins);
  ExpectError("attachment has no RendererObject! skin[Templates/Bare]");
  ExpectError("attachment has no RendererObject! skin[Templates/Ghost]");
  ExpectError("probe/missing");
  ExpectError("skinToAdd is null skin[Templates/Nope]");
  EXPECT_THAT(NamesOf(skins), ElementsAre("Templates/Shirt"));
  EXPECT_THAT(ColorAt(kShirt), IsColor(kBlue));

  const struct {
    std::string_view spineKey, itemKey, error;
  } kCases[] = {
      {"", "Shirt_Odd_1", "spineKey is null or empty!"},
      {"Probe", "", "itemKey is null or empty!"},
      {"Probe", "Shirt_Odd_2", "No textures found for path[SUTSystem/Skins/Probe/Shirt/Shirt_Odd/Shirt_Odd_2]!"},
  };
  // An empty key ends the call before the list is touched, so "Templates/Shirt" stays in it
  // through the first two cases. The third has both keys but no textures, and it empties the list.
  for (const auto& [spineKey, itemKey, error] : kCases) {
    SUTUtils::AddSkin(spineKey, itemKey, probe, {}, &skins);
    EXPECT_EQ(ExpectError(error), 1) << error;
  }
  EXPECT_THAT(skins, IsEmpty()) << "the list is emptied once both keys are given";
  // Slot 0 is the shirt, the first in the rig.
  EXPECT_TRUE(probe.GetSkin()->Find(0, "main")) << "what was added stays on";
}

}  // namespace
}  // namespace tools
