/*
 * Lets loose clothes go over a character and checks whether they are put on or fall. The places to
 * aim at are measured from the pictures the skeleton draws, not written down as coordinates, so
 * they fit each body size and pose. A piece is first worn to find its place, then taken off,
 * spawned loose and carried there. Put on, the loose item disappears and its skin becomes active;
 * refused, the item stays in the scene.
 */
#include "character_test.h"
#include "engine/skeleton/rig.h"
#include "engine/skeleton/skin.h"
#include "game/avatars/avatar_spine_skins_manager.h"
#include "game/behaviours/wearables/level_clothing_item.h"
#include "game/core/utils/skin_names.h"
#include "game/level/characters/clothing/level_clothing_utils.h"
#include "game/level/level_utils.h"

namespace {

using namespace game;
using Part = LevelCharacterInteractionHandler::AreaType;

// The leading comma joins this to the objects that EnterWithKim() already lists. The seat's centre
// is at (4, -3) + (0, 1) = (4, -2).
constexpr std::string_view kChair = R"(,
  {"name": "Chair", "from": "Furniture/Fixed", "position": [4, -3], "children": [
    {"name": "Seat", "position": [0, 1], "shape": {"box": [1, 0.4]},
     "components": {"LevelSitArea": {}, "PDSceneObject": {}}}]})";

/// A piece and the two places where a player would let it go: over the upper and the lower half of where it is
/// drawn once worn or, for a pair apart, over each of its two slots.
struct Piece {
  std::string skin;
  // Left empty, the places are taken from the piece's own pictures; PlacesFor() tests the first
  // name to decide.
  std::array<std::string_view, 2> sides = {};
};

const Piece kPieces[] = {
    {"Shirt_Casual/1"},
    {"Jacket_Casual/1"},
    {"Onepiece_Special/1"},
    {"Accessories_Body_Bags/1"},
    {"Accessories_Body_Neck/2"},
    {"Bottom_Casual/1"},
    {"Accessories_Body_Gloves/2", {"Glove_L", "Glove_R"}},
    {"Hat_D/1"},
    {"Accessories_Face_Glasses/2"},
    {"Legs_Shoes/2"},
    {"Legs_Socks/2"},
};

class DressingTest : public testing_support::CharacterTest {
 protected:
  /// Where the skeleton draws what passes the filter, in the world.
  static Bounds Drawn(const std::function<bool(const engine::Attachment&)>& filter) {
    const SkeletonRenderer& skeleton = Kim().GetMySkeletonAnimation();
    const Bounds local = skeleton.GetPoseBounds(filter);
    // The pose bounds are in the skeleton's own space, so both corners are transformed before they
    // can be compared with positions in the level.
    return Bounds::FromMinMax(skeleton.GetObject().TransformPoint(local.GetMin()),
                              skeleton.GetObject().TransformPoint(local.GetMax()));
  }
  static Bounds DrawnSlot(std::string_view slot) {
    const Rig& rig = *Kim().GetMySkeletonAnimation().GetRig();
    return Drawn([&](const engine::Attachment& picture) { return rig.GetSlots()[picture.slot].name == slot; });
  }

  /// Puts the piece on to see where it goes.
  static std::array<Vector2, 2> PlacesFor(const Piece& piece) {
    // The piece is still on when this returns, so a caller that wants to see it put on has to
    // remove it first. Refresh() comes before measuring so that the pose includes the new skin.
    Kim().GetMyAvatarSpineSkinsManager().AddSkin(CategoryOf(piece.skin), piece.skin);
    Kim().GetMySkeletonAnimation().Refresh();
    if (!piece.sides[0].empty()) return {DrawnSlot(piece.sides[0]).center, DrawnSlot(piece.sides[1]).center};
    const Shared<const Skin> skin = Kim().GetMySkeletonAnimation().GetRig()->FindSkin(piece.skin);
    const Bounds worn = Drawn([&](const engine::Attachment& picture) {
      // Pictures are matched by address, which leaves out those that other skins or the bare body
      // draw in the same slots.
      return std::ranges::any_of(skin->GetAttachments(), [&](const auto& own) { return own.get() == &picture; });
    });
    // The extents are half the height, so half of them is a quarter. A piece 2 high gives an
    // offset of 0.5, the middle of its upper and of its lower half.
    const Vector2 quarter(0, worn.extents.y / 2);
    return {worn.center + quarter, worn.center - quarter};
  }

  static CategoryType CategoryOf(const std::string& skin) {
    return WenzoUtils::TryGetCategoryTypeFromSkinName(skin).value();
  }

  /// Carries a loose piece until its picture's middle is there, and lets go.
  void LetGoOfLoosePiece(const std::string& skin, Vector2 middle) {
    const Ref<LevelClothingItem> item = LevelClothingUtils::SpawnClothingItem(CategoryOf(skin), skin, {2, -3});
    item->GetObject().SetName("Loose");
    Settle();
    Carry("Loose", middle);
    // A picture's middle need not be at the item's position, so the drag goes on by the
    // difference. If the middle lies 0.3 above the position, the item is carried to 0.3 below the
    // target. The offset is read while the item is held, after the first carry.
    CarryOn("Loose", middle + item->GetObject().GetPosition() - item->GetMyRenderer()->GetBounds().center);
    Release();
    Settle();
  }

  /// Clothes that lie in front of the feet would hide them.
  void ClearFloor() {
    // Walks a copy, because destroying items changes the list itself.
    for (const Ref<LevelItem>& item : std::vector(*LevelItem::LevelItemListIncludeInactive)) {
      if (item.Is<LevelClothingItem>()) LevelUtils::DestroyLevelItem(item, false);
    }
    Settle();
  }
};

TEST_F(DressingTest, APieceLetGoOverAnotherPartOfTheBodyFalls) {
  // Each piece is paired with a slot that belongs to a different part of the body, such as a hat
  // over the lips.
  const std::pair<std::string, std::string_view> cases[] = {{"Hat_D/1", "Lips"},
                                                            {"Shirt_Casual/1", "Skull"},
                                                            {"Accessories_Face_Glasses/2", "Neck_Shadow"},
                                                            {"Legs_Shoes/2", "Briefs"}};
  EnterWithKim();
  for (const auto& [skin, slot] : cases) {
    SCOPED_TRACE(fmt::format("{} over {}", skin, slot));
    LetGoOfLoosePiece(skin, DrawnSlot(slot).center);
    EXPECT_TRUE(Scenes::FindObject("Loose", Include::Inactive));
    // Clearing also frees the name "Loose", so the next search cannot find the piece of an earlier
    // case.
    ClearFloor();
  }
}

/// Kim of each size, standing or seated.
class LevelCharacterDressingTest : public DressingTest,
                                   public testing::WithParamInterface<std::tuple<CharacterSizeType, bool>> {
 protected:
  void SetUp() override {
    DressingTest::SetUp();
    const auto [size, seated] = GetParam();
    EnterWithKim(kChair, size);
    if (!seated) return;
    Drop("Kim", {4, -2.9f});
    Advance(2s);
    // A fatal failure in SetUp() keeps the test body from running, so the seated cases are not
    // tried on a Kim that failed to sit down.
    ASSERT_TRUE(Hands().IsSitting());
  }
};

TEST_P(LevelCharacterDressingTest, APieceLetGoOverWhereItIsWornIsPutOn) {
  // Kim is not undressed between pieces, so later pieces may be let go over clothes from earlier
  // rounds.
  for (const Piece& piece : kPieces) {
    for (const Vector2 place : PlacesFor(piece)) {
      SCOPED_TRACE(fmt::format("{} at {}", piece.skin, place - Kim().GetObject().GetPosition()));
      // PlacesFor() leaves the piece on, and so does the drop at the first place. Without this the
      // skin would be active before the drop and the check below would prove nothing.
      Kim().GetMyAvatarSpineSkinsManager().RemoveSkin(CategoryOf(piece.skin));
      LetGoOfLoosePiece(piece.skin, place);
      EXPECT_FALSE(Scenes::FindObject("Loose", Include::Inactive));
      EXPECT_TRUE(Kim().GetMyAvatarSpineSkinsManager().IsSkinActive(CategoryOf(piece.skin), piece.skin));
      ClearFloor();
    }
  }
}

TEST_P(LevelCharacterDressingTest, TheHandsMouthAndHeadAreWhereTheyAreDrawn) {
  Kim().GetMySkeletonAnimation().Refresh();
  for (const auto& [part, slot] : {std::pair{Part::LeftHand, "Forearm_L"}, std::pair{Part::RightHand, "Forearm_R"}}) {
    SCOPED_TRACE(slot);
    // The hand is the lowest third of the forearm's picture.
    const Bounds forearm = DrawnSlot(slot);
    CShapeModel hand = CShapeModel::MakeBox({forearm.GetSize().x, forearm.GetSize().y / 3});
    // For a forearm 3 high the box is 1 high and its centre moves down by 1.5 * 2 / 3 = 1, so it
    // covers exactly the lowest unit.
    hand.SetWorldPose(forearm.center - Vector2(0, forearm.extents.y * 2 / 3));
    EXPECT_TRUE(Hands().GetAreaByType(part).IsTouching(hand));
  }
  EXPECT_TRUE(Hands().GetAreaByType(Part::Mouth).IsPointInsideShape(DrawnSlot("Lips").center));
  EXPECT_TRUE(Hands().GetAreaByType(Part::Head).IsPointInsideShape(DrawnSlot("Skull").center));
}

// Four sizes times two poses make eight runs of each TEST_P. GoogleTest needs unique names made of
// letters, digits and underscores, so size and pose are joined without a separator.
INSTANTIATE_TEST_SUITE_P(Characters, LevelCharacterDressingTest,
                         testing::Combine(testing::Values(CharacterSizeType::Big, CharacterSizeType::Medium,
                                                          CharacterSizeType::Small, CharacterSizeType::Tiny),
                                          testing::Bool()),
                         [](const auto& info) {
                           return fmt::format("{}{}", std::get<0>(info.param),
                                              std::get<1>(info.param) ? "Seated" : "Standing");
                         });

}  // namespace
