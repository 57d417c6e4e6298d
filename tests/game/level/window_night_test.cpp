#include <algorithm>

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/day_night/background_planet.h"
#include "game/core/light/light_area.h"
#include "game/core/light/light_manager.h"
#include "support/game_test.h"

namespace {

using namespace game;
using WindowNightTest = testing_support::GameTest;

// Indoors, each with land painted in a window.
constexpr std::string_view kPlaces[] = {
    "Level_GirlsRoom_Z1B1L2",
    "Level_GirlsLivingRoom_Z1B1L1",
    "Level_Fashionshop_L2",
    "Level_LuxuryGround_Z1B3L1",
    "Level_LuxuryRoom_Z1B3L2",
    "Level_Shoeshop_L6",
    "Level_Hatshop_L7",
    "Level_Hotdog_L4",
    "Level_Pizza_L3",
    "Level_MiniYogaStudio_Z1B2L1",
    "Level_Kawaiishop_L5",
    "Level_Icecreamshop_L16",
    "Level_Supermarket_Z1B4L1",
    "Level_Classroom_L11",
    "Level_DoctorOffice_L17",
    "Level_DEPRECATED_Maker_ModernHouse",
    "Level_DEPRECATED_Maker_Loft",
    "Level_DEPRECATED_Maker_Attick",
    "Level_MiniBarbershop_Z1B5L1",
};

// A window is lit by the room, which its lamps keep lit at night: only its night view darkens the land behind the
// glass.
TEST_F(WindowNightTest, EveryWindowWithANightViewShowsItAtNightOnly) {
  for (const bool isDay : {true, false}) {
    BackgroundPlanet::SetIsDay(isDay);
    for (const std::string_view place : kPlaces) {
      LoadScene(place);
      Advance(1s);
      const std::string where = fmt::format("{} by {}", place, isDay ? "day" : "night");
      int windows = 0;
      for (const Ref<SpriteRenderer>& window : Scenes::FindAll<SpriteRenderer>()) {
        if (!window->GetSprite()) continue;
        const std::string& path = window->GetSprite()->GetPath();
        if (path.ends_with("_night")) continue;
        // A view may be shared by windows with the same land painted in them.
        std::vector<Ref<SpriteRenderer>> views = window->GetComponentsInChildren<SpriteRenderer>(Include::Inactive);
        std::erase_if(views, [](const Ref<SpriteRenderer>& renderer) {
          return !renderer->GetSprite() || !renderer->GetSprite()->GetPath().ends_with("_night");
        });
        const std::vector<std::string> siblings = Sprite::ListAssets(path.substr(0, path.rfind('/')));
        if (views.empty()) {
          EXPECT_TRUE(std::ranges::find(siblings, path + "_night") == siblings.end())
              << where << ": " << window->GetObject().GetName() << " has no night view";
          continue;
        }
        ++windows;
        for (const Ref<SpriteRenderer>& view : views) {
          EXPECT_TRUE(view->GetObject().IsActiveInHierarchy()) << where;
          EXPECT_FLOAT_EQ(view->GetColor().a, isDay ? 0 : 1) << where << ": " << window->GetObject().GetName();
        }
      }
      EXPECT_GT(windows, 0) << where;
    }
  }
}

// As bright as four ceiling lamps make a room at night.
constexpr float kEveningLight = 0.8001f;

// By night a room is as bright as its lamps make it: dimmer than by day, so that it reads as evening, but never as
// dark as outdoors without them.
TEST_F(WindowNightTest, EveryRoomIsDimmerAtNightThanByDay) {
  BackgroundPlanet::SetIsDay(false);
  for (const std::string_view place : kPlaces) {
    LoadScene(place);
    Advance(1s);
    for (const Ref<LightArea>& area : *LightArea::List) {
      const float light = area->GetCurrentSceneLightIntensity();
      EXPECT_GT(light, LightManager::LOWEST_LIGHT_INTENSITY)
          << place << ": no lamp lights " << area->GetObject().GetName();
      EXPECT_LE(light, kEveningLight) << place << ": " << area->GetObject().GetName() << " looks as bright as by day";
    }
  }
}

}  // namespace
