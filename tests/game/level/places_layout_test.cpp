#include "engine/core/screen.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "game/animations/menu/level_contextual_animation_menu.h"
#include "game/content/media/level_music_record.h"
#include "game/core/camera/game_camera.h"
#include "game/core/day_night/background_planet.h"
#include "game/level/areas/level_floor_area.h"
#include "game/level/items/level_item.h"
#include "support/game_test.h"

namespace {

using namespace game;
using PlacesLayoutTest = testing_support::GameTest;

constexpr std::string_view kPlaces[] = {
    "Level_GirlsRoom_Z1B1L2",
    "Level_GirlsLivingRoom_Z1B1L1",
    "Level_Fashionshop_L2",
    "Level_LuxuryGround_Z1B3L1",
    "Level_LuxuryRoom_Z1B3L2",
    "Level_TrainStation",
    "Level_Lake_Z2B2L1",
    "Level_Cabin_Z2B5L1",
    "Level_Shoeshop_L6",
    "Level_Hatshop_L7",
    "Level_Campsite_Z2B1L1",
    "Level_Treetop_Z2B3L1",
    "Level_Hotdog_L4",
    "Level_Pizza_L3",
    "Level_MiniYogaStudio_Z1B2L1",
    "Level_Kawaiishop_L5",
    "Level_TalentShow_Z2B4L1",
    "Level_Icecreamshop_L16",
    "Level_Supermarket_Z1B4L1",
    "Level_MiniBasketball_Z1B3L1",
    "Level_Mall_F1_L8",
    "Level_Classroom_L11",
    "Level_DoctorOffice_L17",
    "Level_DEPRECATED_Maker_ModernHouse",
    "Level_DEPRECATED_Maker_Loft",
    "Level_DEPRECATED_Maker_Attick",
    "Level_MiniBarbershop_Z1B5L1",
};

// A control of the screen, in the world that the view shows under it.
Bounds WorldBoundsOf(std::string_view path) {
  const Bounds screen = testing_support::GameTest::Find<RectTransform>(path)->GetWorldBounds();
  const Camera& camera = *Camera::GetMain();
  return Bounds::FromMinMax(camera.ScreenToWorld(screen.GetMin()), camera.ScreenToWorld(screen.GetMax()));
}

// About 3 pixels of a 720-pixel screen: an edge that close to a button does not hide under it.
constexpr float kFewPixels = 0.05f;

// The back arrow, the phone and the animation menu take the top of the view, and the view pans under them.
TEST_F(PlacesLayoutTest, NeitherTheSunNorAnythingToPickUpStartsUnderTheButtonsNorAFloorOutOfView) {
  // The lower edge of a control of the screen, in the world that the view shows under it.
  const auto WorldBottomOf = [](std::string_view path) {
    const float screenY = Find<RectTransform>(path)->GetWorldBounds().GetMin().y;
    return Camera::GetMain()->ScreenToWorld({0, screenY}).y;
  };
  for (const Vector2Int screen : {Vector2Int{1024, 768}, {1280, 720}, {2400, 1080}}) {
    Screen::SetSize(screen);
    for (const std::string_view place : kPlaces) {
      LoadScene(place);
      Advance(1s);
      const std::string where = fmt::format("{} at {}x{}", place, screen.x, screen.y);
      const float lowestButton =
          std::min({WorldBottomOf("BackButton"), WorldBottomOf("PhoneButton"), WorldBottomOf("AnimationMenu/Button")});
      const float viewTop = Camera::GetMain()->ScreenToWorld({0, static_cast<float>(screen.y)}).y;
      // What is let go of above a floor lands on it, so a floor must lie in the view, where a finger finds it again.
      const float viewBottom = Camera::GetMain()->ScreenToWorld({0, 0}).y;
      for (const Ref<LevelFloorArea>& floor : *LevelFloorArea::FloorList) {
        EXPECT_GT(floor->GetWorldBounds().GetMax().y, viewBottom + 1) << where << ": " << floor->GetObject().GetName();
      }
      for (const Ref<LevelItem>& item : *LevelItem::LevelItemListIncludeInactive) {
        if (!item->GetObject().IsActiveInHierarchy()) continue;
        // A record that lies on a player waits far above the place, where no view reaches.
        if (item.As<LevelMusicRecord>() && item->GetObject().GetPosition().y > viewTop + 100) continue;
        for (const Ref<Renderer>& renderer : item->GetComponentsInChildren<Renderer>()) {
          EXPECT_LE(renderer->GetBounds().GetMax().y, lowestButton + kFewPixels)
              << where << ": " << item->GetObject().GetName() << " (" << renderer->GetObject().GetName() << ")";
        }
      }

      // Most of the sun shows below the open menu, where it can be tapped.
      Find<LevelContextualAnimationMenu>("AnimationMenu")->ForcePanel(false);
      Advance(1s);
      EXPECT_LE(Find("Planet")->GetPosition().y + BackgroundPlanet::SUN_WIDTH / 4, WorldBottomOf("AnimationMenu/Panel"))
          << where << ": the sun";
    }
  }
}

// A string of flags or lights along the top of a wall, or the drape along the top of a stage, shows whole beside the
// back arrow and the phone where the view stops at either end, on a 4:3, a 16:9 and a 20:9 screen.
TEST_F(PlacesLayoutTest, TheBuntingAndGarlandsKeepClearOfTheCornerButtonsWhereTheViewStops) {
  const auto IsHanging = [](const SceneObject& object) {
    const std::string& name = object.GetName();
    return name.ends_with("Bunting") || name.ends_with("FairyLights") || name == "Valance";
  };
  int strings = 0;
  for (const Vector2Int screen : {Vector2Int{1024, 768}, {1280, 720}, {2400, 1080}}) {
    Screen::SetSize(screen);
    for (const std::string_view place : kPlaces) {
      LoadScene(place);
      Advance(1s);
      GameCamera& camera = *GameCamera::Current;
      for (const float stop : {camera.GetXLeftLimit(), camera.GetXRightLimit()}) {
        camera.FocusOnXPosition(stop);
        Step();
        const Bounds buttons[] = {WorldBoundsOf("BackButton"), WorldBoundsOf("PhoneButton")};
        for (const Ref<Renderer>& renderer : Scenes::FindAll<Renderer>()) {
          if (!IsHanging(renderer->GetObject())) continue;
          ++strings;
          for (const Bounds& button : buttons) {
            EXPECT_FALSE(renderer->GetBounds().Intersects(button))
                << place << " at " << screen.x << "x" << screen.y << ", the view at " << stop << ": "
                << renderer->GetObject().GetName();
          }
        }
      }
    }
  }
  EXPECT_GT(strings, 0);
}

// The box of the texels that are not wholly clear, in the world: the art's own margin is not part of what shows.
Bounds PaintedBounds(const SpriteRenderer& renderer) {
  const Shared<Sprite>& sprite = renderer.GetSprite();
  const Atlas::Entry* entry = sprite ? Atlas::Find(sprite->GetPath()) : nullptr;
  if (!entry || entry->ink.empty() || renderer.GetDrawMode() != SpriteDrawMode::Simple) return renderer.GetBounds();
  const Vector2 texels(static_cast<float>(entry->texels.width), static_cast<float>(entry->texels.height));
  const Rect area = sprite->GetArea();
  const Vector2 flip(renderer.IsFlippedX() ? -1.0f : 1.0f, renderer.IsFlippedY() ? -1.0f : 1.0f);
  const auto At = [&](float x, float y) { return (area.GetMin() + Vector2(x, y) / texels * area.GetSize()) * flip; };
  Bounds painted = Bounds::FromMinMax(Min(At(entry->ink[0], entry->ink[2]), At(entry->ink[1], entry->ink[3])),
                                      Max(At(entry->ink[0], entry->ink[2]), At(entry->ink[1], entry->ink[3])));
  return painted.Transformed(renderer.GetObject().GetWorldMatrix());
}

// The sun, and by night the moon, shows whole and clear of the back arrow and the phone where the view stops at either
// end, or stays wholly out of view there, on a 4:3, a 16:9 and a 20:9 screen.
TEST_F(PlacesLayoutTest, TheSunAndTheMoonShowWholeBesideTheCornerButtonsOrNotAtAllWhereTheViewStops) {
  for (const Vector2Int screen : {Vector2Int{1280, 960}, {1920, 1080}, {2400, 1080}}) {
    Screen::SetSize(screen);
    for (const std::string_view place : kPlaces) {
      LoadScene(place);
      Advance(1s);
      BackgroundPlanet& planet = *Find<BackgroundPlanet>("Planet");
      GameCamera& camera = *GameCamera::Current;
      for (const bool isDay : {true, false}) {
        planet.ShowAs(isDay);
        for (const float stop : {camera.GetXLeftLimit(), camera.GetXRightLimit()}) {
          camera.FocusOnXPosition(stop);
          Step();
          const Camera& view = *Camera::GetMain();
          const Bounds shown = Bounds::FromMinMax(view.ScreenToWorld({0, 0}), view.ScreenToWorld(Vector2(screen)));
          std::optional<Bounds> body;
          for (const Ref<SpriteRenderer>& renderer : planet.GetComponentsInChildren<SpriteRenderer>()) {
            if (!renderer->GetObject().IsActiveInHierarchy() || !renderer->GetSprite()) continue;
            const Bounds painted = PaintedBounds(*renderer);
            if (!body) body = painted;
            body->Encapsulate(painted);
          }
          ASSERT_TRUE(body) << place;
          const std::string where = fmt::format("{} at {}x{} by {}, the view at {}", place, screen.x, screen.y,
                                                isDay ? "day" : "night", stop);
          const Vector2 min = body->GetMin();
          const Vector2 max = body->GetMax();
          const bool isOut = max.x <= shown.GetMin().x || min.x >= shown.GetMax().x || max.y <= shown.GetMin().y ||
                             min.y >= shown.GetMax().y;
          if (isOut) continue;
          EXPECT_TRUE(min.x >= shown.GetMin().x && max.x <= shown.GetMax().x && min.y >= shown.GetMin().y &&
                      max.y <= shown.GetMax().y)
              << where
              << fmt::format(": cut by the edge of the screen, ({:.2f}, {:.2f}) to ({:.2f}, {:.2f})", min.x, min.y,
                             max.x, max.y);
          for (const std::string_view button : {"BackButton", "PhoneButton"}) {
            EXPECT_FALSE(body->Intersects(WorldBoundsOf(button))) << where << ": under the " << button;
          }
        }
      }
      planet.ShowAs(BackgroundPlanet::IsDay());
    }
  }
}

}  // namespace
