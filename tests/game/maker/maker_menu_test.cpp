/*
 * Drives the maker's menu with simulated taps, drags and elapsed time, then checks the entries it
 * lays out and the pieces or textures pulled out of it. Tests that need the room call OpenMenu
 * first and may then switch category; afterwards they read Menu().CurrentItems to see what is on
 * show. The waits matter, because entries shrink away, arrive and slide over time. Expected names
 * for textures and kitchen pieces come from the resource folders themselves, so new content there
 * needs no edit here.
 */
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/templates.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_image.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/core/layout/flat_3d_plane.h"
#include "game/core/persistence/pd_prefab.h"
#include "game/level/areas/special/marker_areas.h"
#include "game/maker/items/level_maker_item_with_area.h"
#include "game/maker/level_maker_manager.h"
#include "game/maker/menu/level_maker_menu.h"
#include "game/maker/menu/level_maker_menu_animator.h"
#include "game/maker/menu/level_maker_menu_category_item.h"
#include "game/maker/menu/level_maker_menu_items_animator.h"
#include "game/maker/menu/level_maker_menu_scroll_item.h"
#include "game/maker/textures/level_maker_texture_paint_tool.h"
#include "game/maker/textures/level_maker_textured_plane.h"
#include "game/world/street/world_maker_data_manager.h"
#include "support/house_room_test.h"

namespace game {
namespace {

using LevelMaker::CategoryType;
using testing_support::HouseRoomTest;

// The two shapes give different layouts for the same category: a wall texture's entry is 155 wide
// on the first and 98 on the second. Expected widths therefore hold for one screen only.
constexpr Vector2Int kWide{1560, 720};
constexpr Vector2Int kNormal{1024, 768};

/// The living room of a house on the player's street, with the maker's menu open.
class MakerMenuTest : public HouseRoomTest {
 protected:
  // The screen size is set before the room is entered, so the menu opens at that size. A failed
  // ASSERT here leaves only this helper, and the calling test carries on.
  void OpenMenu(Vector2Int screen) {
    Screen::SetSize(screen);
    EnterHouseRoom();
    Tap("EditButton");
    Advance(0.6s);
    ASSERT_TRUE(LevelMakerManager::Instance->IsInMakerMode());
  }
  // Layout is flushed first so that CenterOn works from current rectangles. The button is scrolled
  // into view and given a frame before the tap, because the tap is aimed at where the button is on
  // screen.
  void Choose(std::string_view category) {
    Layout::Flush();
    Find<ScrollView>("Categories")->CenterOn(*Find<RectTransform>(category));
    Step();
    Tap(category);
  }

  static LevelMakerMenu& Menu() { return *Find<LevelMakerMenu>("Holder/Panel"); }
  // Keeps the order of CurrentItems, so comparing the result with a list checks the order of the
  // entries as well as which ones are there.
  static std::vector<std::string> EntryNames() {
    std::vector<std::string> names;
    for (const LevelMakerMenu::ScrollItem& entry : Menu().CurrentItems) names.push_back(entry.item->GetName());
    return names;
  }
  // Relies on entries being direct children of their column; another object put between the two
  // would change the answer.
  static std::string ColumnOf(const LevelMakerMenu::ScrollItem& entry) {
    return entry.item->GetObject().GetParent()->GetName();
  }
  // Builds the names the menu should give its entries: a texture called Bricks becomes
  // BricksEntry. The order is that of LoadAll.
  static std::vector<std::string> NamesIn(std::string_view folder) {
    std::vector<std::string> names;
    for (const Shared<Texture>& texture : Resources::LoadAll<Texture>(folder))
      names.push_back(texture->GetName() + "Entry");
    return names;
  }
  // Takes the last element of the list, so call it only after a piece has been created and before
  // another one is.
  static Ref<LevelMakerItemWithArea> Newest() { return (*LevelMakerItem::List).back().As<LevelMakerItemWithArea>(); }
  // A sorting group takes precedence over the piece's own renderer. A piece without a group must
  // have a SpriteRenderer on the same object, since that result is used unchecked.
  static SortingLayer SortingLayerOf(const Component& piece) {
    if (const Ref<SortingGroup> group = piece.GetComponent<SortingGroup>()) return group->GetSortingLayer();
    return piece.GetComponent<SpriteRenderer>()->GetSortingLayer();
  }
  static Vector2 ToScreen(Vector2 world) { return Target::InWorld(world).Locate(); }
};

TEST_F(MakerMenuTest, OnAWideScreenThePanelGrowsAndShowsTheWallTexturesThenTheColoursInThreeColumns) {
  OpenMenu(kWide);
  const Ref<RectTransform> panel = Find<RectTransform>("Holder/Panel");
  EXPECT_FLOAT_EQ(panel->GetWidth(), 641);
  EXPECT_FLOAT_EQ(panel->GetOffsetMin().y, 20);
  EXPECT_FLOAT_EQ(Find<CanvasGroup>("Holder/Panel")->GetAlpha(), 1);

  std::vector<std::string> expected = NamesIn("LevelMaker/WallTextures/");
  const std::vector<std::string> colours = NamesIn("LevelMaker/SolidColors/");
  // With no colours the comparison below could not show that they come after the wall textures.
  ASSERT_FALSE(colours.empty());
  expected.insert(expected.end(), colours.begin(), colours.end());
  EXPECT_EQ(EntryNames(), expected);
  const std::vector<LevelMakerMenu::ScrollItem>& entries = Menu().CurrentItems;
  for (size_t k = 0; k < entries.size(); ++k) {
    // Entries are dealt out row by row: indices 0, 1 and 2 go to Column1, Column2 and Column3, and
    // index 3 starts again at Column1.
    EXPECT_EQ(ColumnOf(entries[k]), fmt::format("Column{}", k % 3 + 1));
    EXPECT_FLOAT_EQ(entries[k].item->GetComponent<RectTransform>()->GetWidth(), 155);
    EXPECT_EQ(entries[k].item->GetObject().GetLocalScale(), Vector2(1, 1));
  }
  EXPECT_TRUE(Find("Column3")->IsActiveSelf());

  // Each texture fills its swatch, a long one and a tall one too, with square texels: the frame crops the rest.
  Layout::Flush();
  for (const LevelMakerMenu::ScrollItem& entry : entries) {
    const RectTransform& frame = *entry.item->GetComponent<RectTransform>();
    const Ref<SceneObject> picture = entry.item->GetObject().Find("Crop/Image");
    ASSERT_TRUE(picture);
    const RectTransform& image = *picture->GetComponent<RectTransform>();
    const Texture& texture = *picture->GetComponent<RawImage>()->GetTexture();
    const std::string& name = entry.item->GetName();
    // Up to 10 units may be missing on each axis, so in a frame 155 wide the picture must be at
    // least 145 wide.
    EXPECT_GE(image.GetWidth(), frame.GetWidth() - 10) << name;
    EXPECT_GE(image.GetHeight(), frame.GetHeight() - 10) << name;
    // The casts keep the division from dropping the fraction. A texture of 512 by 256 must be
    // shown at a ratio of 2, whatever its size on screen.
    EXPECT_NEAR(image.GetWidth() / image.GetHeight(),
                static_cast<float>(texture.GetWidth()) / static_cast<float>(texture.GetHeight()), 0.01f)
        << name;
  }
}

TEST_F(MakerMenuTest, ACategoryShrinksTheOldEntriesAwayAndOfTwoQuickChoicesOnlyTheSecondIsLaidOut) {
  OpenMenu(kNormal);
  // Held from the start so that this very object can be followed as it shrinks, is switched off
  // and later returns.
  const Ref<LevelMakerMenuScrollItemBase> firstWallpaper = Menu().CurrentItems.front().item;
  Choose("Bathroom");
  // The second choice comes while the first is still clearing the old entries away. By 0.23 s
  // after it they are nearly gone, 0.05 s later they are inactive, and the new ones are checked
  // after another 0.3 s.
  Advance(0.1s);
  Choose("Kitchen");
  Advance(0.23s);
  EXPECT_LT(firstWallpaper->GetObject().GetLocalScale().x, 0.1f);
  Advance(0.05s);
  EXPECT_FALSE(firstWallpaper->GetObject().IsActiveSelf()) << "parked until its category comes back";
  Advance(0.3s);

  std::vector<std::string> kitchen;
  for (const std::string& path : Templates::List("LevelMaker/Items/Kitchen")) {
    kitchen.push_back(Templates::Require(path).GetName() + "Entry");
  }
  EXPECT_EQ(EntryNames(), kitchen);
  // Inactive objects are searched too, so an entry that had been made and then hidden would also
  // be found.
  EXPECT_FALSE(Scenes::FindObject("BathtubEntry", Include::Inactive)) << "the first choice was never laid out";
  EXPECT_FALSE(Scenes::FindObject("Column2", Include::Inactive)->IsActiveSelf());
  for (const LevelMakerMenu::ScrollItem& entry : Menu().CurrentItems) {
    EXPECT_EQ(ColumnOf(entry), "Column1");
    EXPECT_LE(entry.item->GetComponent<RectTransform>()->GetWidth(), 280);
  }

  Choose("WallTexture");
  Advance(0.6s);
  // Compares the object itself and not its name, so a rebuilt entry with the same name would fail.
  EXPECT_EQ(Menu().CurrentItems.front().item, firstWallpaper) << "a category's entries are made once";
  EXPECT_TRUE(firstWallpaper->GetObject().IsActiveSelf());
}

TEST_F(MakerMenuTest, TheColumnsAndWidthsFollowTheCategory) {
  // No room is entered here: both functions are static and answer for the screen size set just
  // before.
  Screen::SetSize(kWide);
  EXPECT_EQ(LevelMakerMenuItemsAnimator::GetNumberOfColumns(CategoryType::SmallObjects), 3);
  EXPECT_EQ(LevelMakerMenuItemsAnimator::GetItemWidth(CategoryType::SmallObjects), 118);
  EXPECT_EQ(LevelMakerMenuItemsAnimator::GetItemWidth(CategoryType::Lights), 210);
  EXPECT_EQ(LevelMakerMenuItemsAnimator::GetItemWidth(CategoryType::FloorTexture), 155);
  Screen::SetSize(kNormal);
  EXPECT_EQ(LevelMakerMenuItemsAnimator::GetItemWidth(CategoryType::Bedroom), 280);
  EXPECT_EQ(LevelMakerMenuItemsAnimator::GetItemWidth(CategoryType::WallTexture), 98);
  EXPECT_EQ(LevelMakerMenuItemsAnimator::GetNumberOfColumns(CategoryType::None), 1);
  // A category without a case still gets a usable answer, one column, but the error is logged with
  // its name.
  ExpectError("No case found for categoryType[None]");
}

TEST_F(MakerMenuTest, AWideTextureDraggedOutOfTheMenuCoversTheWallAndKeepsItsTexelsSquare) {
  OpenMenu(kWide);
  Spawn(kPanel, {.position = Vector2(-4, 2)});
  // The resting position, needed twice: the panel must move 650 from it during the drag and be
  // back on it at the end.
  const float holderX = Find("Holder")->GetLocalPosition().x;
  Press("StripesEntry");
  // The first move goes 30 sideways and only 4 down, which pulls the entry out. A mainly vertical
  // move would scroll the list instead.
  Move(Target("StripesEntry").Locate() - Vector2(30, 4));
  Move(ToScreen({-4, 2}), 0, 40);
  // 650 is just more than the panel's width of 641 on this screen, so nothing of it stays over the
  // wall.
  EXPECT_NEAR(Find("Holder")->GetLocalPosition().x, holderX + 650, 0.5f) << "the panel slides out of the way";
  Release();
  const Ref<LevelMakerTexturePaintTool> tool = LevelMakerTexturePaintTool::GetTool(PlaneType::Wall);
  // At 0.45 s the blob has grown large, and by 0.55 s the surface must have taken the texture.
  Advance(0.45s);
  EXPECT_GT(tool->GetCircleMask().GetLocalScale().x, 20);
  Advance(0.1s);
  EXPECT_EQ(Find<LevelMakerTexturedPlane>("SquarePanel")->GetTexture()->GetName(), "Stripes");
  EXPECT_EQ(Find<Flat3DPlane>("SquarePanel")->textureScale, Vector2(1, 2));
  EXPECT_FLOAT_EQ(Find("Holder")->GetLocalPosition().x, holderX);
}

TEST_F(MakerMenuTest, AnUpwardDragOnAnEntryScrollsTheListAndSpawnsNothing) {
  OpenMenu(kNormal);
  const size_t pieces = LevelMakerItem::List.size();
  const Ref<ScrollView> items = Find<ScrollView>("Items");
  const float before = items->GetContent().GetAnchoredPosition().y;
  const Vector2 from = Target("BricksEntry").Locate();
  // 4 across and 120 up, so the drag counts as a scroll. The small sideways part shows that it
  // need not be exactly vertical.
  Drag(from, from + Vector2(4, 120));
  EXPECT_GT(items->GetContent().GetAnchoredPosition().y, before);
  EXPECT_EQ(LevelMakerItem::List.size(), pieces);
}

TEST_F(MakerMenuTest, APiecePulledSidewaysOutOfTheMenuStandsWhereItIsLetGo) {
  OpenMenu(kWide);
  Choose("Bathroom");
  Advance(0.6s);
  Press("BathtubEntry");
  Move(Target("BathtubEntry").Locate() - Vector2(30, 0));
  Move(ToScreen({-2, -2.5f}), 0, 40);
  // Fetched while the finger is still down: the piece already exists during the drag, before it is
  // let go.
  const Ref<LevelMakerItemWithArea> bathtub = Newest();
  ASSERT_EQ(bathtub->GetName(), "Bathtub");
  EXPECT_EQ(SortingLayerOf(*bathtub), SortingLayer::UI) << "held over the menu";
  Release();
  Advance(0.6s);
  EXPECT_TRUE(bathtub->IsInMakerMode());
  EXPECT_TRUE(bathtub->IsInGoodPosition());
  EXPECT_EQ(SortingLayerOf(*bathtub), SortingLayer::Default);
  EXPECT_TRUE(Find("Bathtub/Outline")->IsActiveSelf());
}

TEST_F(MakerMenuTest, APictureTappedInWithNoFreePlaceFloatsRedAndIsGoneWhenTheMenuCloses) {
  OpenMenu(kNormal);
  // As its button would, far down the list.
  LevelMakerMenuCategoryItem::OnCategoryItemClickAction(CategoryType::WallObjects);
  Advance(0.6s);
  const Ref<LevelWallArea> wall = Find<LevelWallArea>("WallArea");
  // With the wall area switched off there is nowhere the picture could hang, so the tap has to
  // leave it floating.
  wall->GetObject().SetActive(false);
  Find<ScrollView>("Items")->CenterOn(*Find<RectTransform>("PictureEntry"));
  Tap("PictureEntry");
  Step();
  const Ref<LevelMakerItemWithArea> picture = Newest();
  ASSERT_EQ(picture->GetName(), "Picture");
  EXPECT_TRUE(picture->IsFloatingInABadPosition);
  EXPECT_EQ(picture->GetObject().Find("Outline")->GetComponent<SpriteRenderer>()->GetColor(), Color(1, 0, 0, 1));
  const float restY = picture->GetObject().GetPosition().y;
  Advance(1s);
  // The piece drifts while it floats, and after one second it should be about 0.1 above where it
  // was first seen.
  EXPECT_NEAR(picture->GetObject().GetPosition().y, restY + 0.1f, 0.02f);

  // The wall is back before the menu closes, so the picture is removed even though a place for it
  // exists again.
  wall->GetObject().SetActive(true);
  Tap("VTab");
  Advance(0.6s);
  // The reference turns false once its object is destroyed; holding it does not keep the picture
  // alive.
  EXPECT_FALSE(picture);
}

TEST_F(MakerMenuTest, APieceWithoutAPictureShowsItsFigureAndOneWithNeitherStaysEmpty) {
  OpenMenu(kNormal);
  // Spawns a piece from the JSON and initialises a real entry template for it. The last argument
  // of Init is null, meaning no picture, which forces the entry to look for something else to
  // show.
  const auto entryFor = [this](std::string_view json) -> LevelMakerMenuScrollStaticItem& {
    const Ref<PDPrefab> piece = Spawn(json).GetComponent<PDPrefab>();
    auto& entry =
        Instantiate(*Templates::Load<LevelMakerMenuScrollStaticItem>("LevelMaker/UI/LevelMakerMenuScrollStaticItem"),
                    {.parent = Find("Holder/Panel")});
    entry.Init(Menu(), *Find<ScrollView>("Holder/Panel/Items"), piece, nullptr);
    return entry;
  };

  const LevelMakerMenuScrollStaticItem& figure = entryFor(R"({ "name": "Figure", "components": { "PDPrefab": {} },
      "children": [{ "name": "Body", "components": { "SkeletonRenderer": { "_rig": "BirdHouse" } } }] })");
  const Ref<SkeletonGraphic> shown = figure.GetComponent<SkeletonGraphic>();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->GetRig(), Find<SkeletonRenderer>("Figure/Body")->GetRig());
  // Falling back to the figure is a normal case and must log nothing; only a piece with neither
  // picture nor figure logs an error.
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());

  const LevelMakerMenuScrollStaticItem& empty = entryFor(R"({ "name": "Nothing", "components": { "PDPrefab": {} } })");
  EXPECT_FALSE(empty.GetComponent<SkeletonGraphic>());
  EXPECT_FALSE(empty.GetComponent<SpriteImage>());
  EXPECT_EQ(ExpectError("No way to show item in the scroll menu! prefab[Nothing]"), 1);
}

}  // namespace
}  // namespace game
