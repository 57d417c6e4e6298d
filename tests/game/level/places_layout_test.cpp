#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/core/day_night/background_planet.h"
#include "game/level/items/level_item.h"
#include "support/game_test.h"

namespace {

using namespace game;
using PlacesLayoutTest = testing_support::GameTest;

constexpr std::string_view kPlaces[] = {
    "Level_GirlsRoom_Z1B1L2",  "Level_GirlsLivingRoom_Z1B1L1", "Level_Fashionshop_L2", "Level_LuxuryGround_Z1B3L1",
    "Level_LuxuryRoom_Z1B3L2", "Level_TrainStation",           "Level_Lake_Z2B2L1",    "Level_Cabin_Z2B5L1"};

// The back arrow, the phone and the open animation menu take the top of the view, and the view pans under them.
constexpr float kButtonBand = 1.5f;
constexpr float kOpenMenuBand = 1.7f;

TEST_F(PlacesLayoutTest, NeitherTheSunNorAnythingToPickUpStartsUnderTheButtons) {
  for (const std::string_view place : kPlaces) {
    LoadScene(place);
    Advance(1s);
    const float viewTop = Camera::GetMain()->GetViewBounds().GetMax().y;
    // Most of the sun shows below the open menu, where it can be tapped.
    EXPECT_LE(Find("Planet")->GetPosition().y + BackgroundPlanet::SUN_WIDTH / 4, viewTop - kOpenMenuBand)
        << place << ": the sun";
    const float lowestButton = viewTop - kButtonBand;
    for (const Ref<LevelItem>& item : *LevelItem::LevelItemListIncludeInactive) {
      if (!item->GetObject().IsActiveInHierarchy()) continue;
      for (const Ref<Renderer>& renderer : item->GetComponentsInChildren<Renderer>()) {
        EXPECT_LE(renderer->GetBounds().GetMax().y, lowestButton + 0.01f)
            << place << ": " << item->GetObject().GetName() << " (" << renderer->GetObject().GetName() << ")";
      }
    }
  }
}

}  // namespace
