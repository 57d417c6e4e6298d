/*
 * Gives a scoop a flavour sprite, a tint and an effect colour in different orders and compares its
 * look before and after a visit. A flavour sprite turns the effect colour white and is found again
 * after Revisit. A tint set after it keeps the sprite for now but forgets its name, so the scene's
 * own sprite comes back in that tint.
 */
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/behaviours/level_effect_color_handler.h"
#include "game/content/ice_cream/level_ice_cream_item_handler.h"
#include "support/level_test.h"

namespace game {
namespace {

constexpr Color kPink{1, 0.6f, 0.7f, 1};

class IceCreamTest : public testing_support::LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    // Has to carry the very path that Mint loads.
    AddSprite("Level/Food/Art/IceCream/Flavors/mint", Image({40, 40}, Color32::From({0, 1, 0.5f})));
    Enter(R"({"name": "Scoop", "from": "Items/Item", "sprite": "items/garden/marshmallow", "position": [0, -3.5],
              "components": {"LevelEffectColorHandler": {}, "LevelIceCreamItemHandler": {"_effectColorHandler": "."}}})");
  }
  static LevelIceCreamItemHandler& Scoop() { return *Find<LevelIceCreamItemHandler>("Scoop"); }
  static std::string Look() {
    const std::string& name = Find<SpriteRenderer>("Scoop")->GetSprite()->GetName();
    return name.substr(name.rfind('/') + 1);
  }
  static Color Crumbs() { return Find<LevelEffectColorHandler>("Scoop")->GetColor(); }
  static Shared<Sprite> Mint() { return Resources::TryLoad<Sprite>("Level/Food/Art/IceCream/Flavors/mint"); }
};

TEST_F(IceCreamTest, AFlavourSpriteIsShownInWhiteAndFoundAgain) {
  Scoop().SetColorEffectColor(kPink);
  Scoop().SetBaseSprite(Mint());
  EXPECT_EQ(Look(), "mint");
  EXPECT_EQ(Crumbs(), Color::White());
  // Set once more because SetBaseSprite put white over the first pink. This one has to last
  // through the visit.
  Scoop().SetColorEffectColor(kPink);
  Revisit();
  EXPECT_EQ(Look(), "mint");
  EXPECT_EQ(Crumbs(), kPink);
}

TEST_F(IceCreamTest, ATintAfterAFlavourForgetsItsNameSoTheSceneSpriteReturnsTinted) {
  Scoop().SetBaseSprite(Mint());
  Scoop().SetBaseSpriteColor(kPink);
  EXPECT_EQ(Look(), "mint");
  EXPECT_EQ(Crumbs(), kPink);
  Revisit();
  EXPECT_EQ(Look(), "marshmallow");
  EXPECT_EQ(Crumbs(), kPink);
}

}  // namespace
}  // namespace game
