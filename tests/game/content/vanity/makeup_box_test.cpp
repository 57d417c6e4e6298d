/*
 * Taps a make-up box open and shut, and checks that the picture on its front matches the state and
 * that an open lid survives a reload.
 */
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/content/vanity/level_makeup_box.h"
#include "support/level_test.h"

namespace game {
namespace {

using MakeupBoxTest = testing_support::LevelTest;

TEST_F(MakeupBoxTest, ATapOpensAndShutsTheLidAndTheLidIsKeptOnTheNextVisit) {
  Enter(R"({"name": "Box", "from": "Items/Barbershop/MakeupBox", "position": [0, -3.5]})");
  Settle();
  // Compares the shown sprite with the loaded resource itself, so the front must use that very
  // picture and not merely a similar name.
  const auto shows = [](std::string_view lid) {
    return Find<SpriteRenderer>("Box/Front")->GetSprite() == Resources::Load<Sprite>(lid);
  };
  EXPECT_TRUE(shows("items/barbershop/makeup_box_closed"));
  Tap("Box");
  Settle();
  EXPECT_TRUE(Find<LevelMakeupBox>("Box")->IsOpen());
  EXPECT_TRUE(shows("items/barbershop/makeup_box_open"));
  Revisit();
  EXPECT_TRUE(Find<LevelMakeupBox>("Box")->IsOpen());
  EXPECT_TRUE(shows("items/barbershop/makeup_box_open"));
  Tap("Box");
  Settle();
  EXPECT_TRUE(shows("items/barbershop/makeup_box_closed"));
}

}  // namespace
}  // namespace game
